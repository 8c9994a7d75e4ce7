#include "print/printed_label.h"

#include <utility>

#include "output/printer_dots.h"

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
  l.printer_dpi = options.printer_dpi;
  return l;
}

void move_label(printed_label& label, double dx, double dy) noexcept {
  move(label.frame.label, dx, dy);
  move(label.frame.code, dx, dy);
  for (mm_box& b : label.frame.lines) move(b, dx, dy);
  if (label.printer_dpi > 0) {
    label.frame.code.x = on_dots(label.frame.code.x, label.printer_dpi);
    label.frame.code.y = on_dots(label.frame.code.y, label.printer_dpi);
  }
}

std::int32_t fit_code_to_dots(label_frame& frame, std::int32_t modules, std::int32_t quiet_zone, int dpi) noexcept {
  mm_box& code = frame.code;
  const std::int32_t across = modules + 2 * quiet_zone;
  const std::int32_t dots = module_dots_within(code.width, across, dpi);
  const double side = dots * across * dot_mm(dpi);
  code = {on_dots(code.x + (code.width - side) / 2, dpi), on_dots(code.y + (code.height - side) / 2, dpi), side, side};
  return dots;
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
  label_.dpi = l.module_dots > 0 ? l.printer_dpi : 0;
  label_.module_dots = l.module_dots;
}

}  // namespace output
