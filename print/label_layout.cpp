#include "print/label_layout.h"

#include <algorithm>

#include "output/error.h"
#include "output/physical_size.h"

namespace output {

namespace {

constexpr double mm_per_point = mm_per_inch / 72;
constexpr double gap_mm = 1;          // between the code and its caption
constexpr double line_spacing = 1.4;  // a caption line's height over its font size

double padding(const mm_box& label) { return std::clamp(0.05 * std::min(label.width, label.height), 1.0, 3.0); }

// Large enough to read at arm's length on a 37 mm label, small enough to
// leave the code its room on small ones.
double font_pt(const mm_box& label) { return std::clamp(0.24 * std::min(label.width, label.height), 5.0, 10.0); }

std::string one_line(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return out;
}

}  // namespace

std::optional<caption_choice> caption_from_name(std::string_view name) {
  if (name == "none") return caption_choice::none;
  if (name == "keyword") return caption_choice::keyword;
  if (name == "gid") return caption_choice::gid;
  if (name == "both") return caption_choice::both;
  return std::nullopt;
}

std::vector<std::string> caption_lines(caption_choice choice, std::string_view keyword, std::string_view gid,
                                       const std::optional<std::string>& caption) {
  std::vector<std::string> lines;
  const std::string_view first = caption && !caption->empty() ? std::string_view(*caption) : keyword;
  if (choice == caption_choice::keyword || choice == caption_choice::both) lines.push_back(one_line(first));
  if (choice == caption_choice::gid || choice == caption_choice::both) lines.push_back(one_line(gid));
  return lines;
}

std::string mm_size_text(double width, double height) { return mm_text(width) + "x" + mm_text(height); }

label_frame lay_out_label(const mm_box& label, std::size_t caption_lines, std::int32_t quiet_zone, bool padded) {
  label_frame f;
  f.label = label;
  f.font_pt = font_pt(label);
  const double pad = padded ? padding(label) : 0;
  const mm_box inner{label.x + pad, label.y + pad, label.width - 2 * pad, label.height - 2 * pad};
  const double line_mm = f.font_pt * mm_per_point * line_spacing;
  const double text_mm = static_cast<double>(caption_lines) * line_mm;

  double side = std::min(inner.width, inner.height);
  if (caption_lines > 0) {
    // Beside: the caption keeps at least two fifths of the width.
    const double beside = inner.height >= text_mm ? std::min(inner.height, inner.width * 0.6 - gap_mm) : 0;
    const double under = std::min(inner.width, inner.height - gap_mm - text_mm);
    f.centred = under > beside;
    side = std::max(beside, under);
  }
  const double smallest = (smallest_symbol_modules + 2 * quiet_zone) * smallest_printed_module_mm;
  if (side < smallest)
    throw option_error({.what = findings::kind::labels_too_small,
                        .file = mm_text(smallest),
                        .part = mm_text(smallest_printed_module_mm),
                        .text = mm_size_text(label.width, label.height),
                        .detail = mm_text(std::max(side, 0.0)),
                        .line = static_cast<std::uint64_t>(quiet_zone),
                        .limit = caption_lines > 0 ? 1u : 0u,
                        .count = static_cast<std::uint64_t>(smallest_symbol_modules)});

  if (caption_lines == 0) {
    f.code = {inner.x + (inner.width - side) / 2, inner.y + (inner.height - side) / 2, side, side};
    return f;
  }
  if (f.centred) {
    const double top = inner.y + (inner.height - side - gap_mm - text_mm) / 2;
    f.code = {inner.x + (inner.width - side) / 2, top, side, side};
    for (std::size_t i = 0; i < caption_lines; ++i)
      f.lines.push_back({inner.x, top + side + gap_mm + static_cast<double>(i) * line_mm, inner.width, line_mm});
  } else {
    f.code = {inner.x, inner.y + (inner.height - side) / 2, side, side};
    const double x = inner.x + side + gap_mm;
    const double top = inner.y + (inner.height - text_mm) / 2;
    for (std::size_t i = 0; i < caption_lines; ++i)
      f.lines.push_back({x, top + static_cast<double>(i) * line_mm, inner.x + inner.width - x, line_mm});
  }
  return f;
}

double module_mm(const label_frame& frame, std::int32_t modules, std::int32_t quiet_zone) noexcept {
  return frame.code.width / (modules + 2 * quiet_zone);
}

double printed_module_mm(const label_frame& frame, std::int32_t modules, std::int32_t quiet_zone, std::int32_t version,
                         std::string_view what, std::string size) {
  const double mm = module_mm(frame, modules, quiet_zone);
  if (mm < smallest_printed_module_mm)
    throw error({.what = findings::kind::label_too_small,
                 .file = mm_text((modules + 2 * quiet_zone) * smallest_printed_module_mm),
                 .part = std::string(what),
                 .text = std::move(size),
                 .detail = mm_text(mm),
                 .line = static_cast<std::uint64_t>(quiet_zone),
                 .limit = static_cast<std::uint64_t>(modules),
                 .count = static_cast<std::uint64_t>(version)});
  return mm;
}

}  // namespace output
