#include "print/printed_label.h"

#include <utility>

namespace output {

namespace {

qv_box abi_box(const mm_box& b) noexcept { return {b.x, b.y, b.width, b.height}; }
qv_rgb abi_colour(const colour& c) noexcept { return {c.red, c.green, c.blue}; }
void move(mm_box& b, double dx, double dy) noexcept {
  b.x += dx;
  b.y += dy;
}

}  // namespace

printed_label make_printed_label(const 字节矩阵类& symbol, const label_frame& frame, std::vector<std::string> caption,
                                 const image_options& options, bool fill) {
  printed_label l;
  l.frame = frame;
  l.dark = dark_rectangles(symbol);
  l.modules = symbol.取宽度();
  l.quiet_zone = options.quiet_zone;
  l.dark_colour = options.dark;
  l.light_colour = options.light;
  l.caption = std::move(caption);
  l.caption.resize(frame.lines.size());
  l.fill = fill;
  return l;
}

void move_label(printed_label& label, double dx, double dy) noexcept {
  move(label.frame.label, dx, dy);
  move(label.frame.code, dx, dy);
  for (mm_box& b : label.frame.lines) move(b, dx, dy);
}

abi_label::abi_label(const printed_label& l) {
  cells_.reserve(l.dark.size());
  for (const module_rectangle& r : l.dark) cells_.push_back({r.x, r.y, r.width, r.height});
  for (std::size_t i = 0; i < l.frame.lines.size(); ++i)
    lines_.push_back({l.caption[i].data(), l.caption[i].size(), abi_box(l.frame.lines[i]), l.frame.centred ? 1 : 0});
  label_.label = abi_box(l.frame.label);
  label_.fill_label = l.fill ? 1 : 0;
  label_.code = abi_box(l.frame.code);
  label_.modules = l.modules;
  label_.quiet_zone = l.quiet_zone;
  label_.dark = cells_.data();
  label_.dark_count = cells_.size();
  label_.dark_colour = abi_colour(l.dark_colour);
  label_.light_colour = abi_colour(l.light_colour);
  label_.lines = lines_.data();
  label_.line_count = lines_.size();
  label_.font_pt = l.frame.font_pt;
}

}  // namespace output
