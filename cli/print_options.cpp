#include "cli/print_options.h"

#include "cli/arguments.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>
#include "items/limits.h"
#include "output/error.h"
#include "print/pdf_writer.h"
#include "print/sheet_template.h"

namespace cli {

namespace {

constexpr std::string_view custom_sheet = "custom";
constexpr std::string_view roll_sheet = "roll";

// The names --sheet takes, "a4-3x8, a4-3x7, ..., custom".
std::string sheet_names() {
  std::string names;
  for (const output::sheet_template& s : output::builtin_sheets()) names.append(s.name).append(", ");
  return names.append(custom_sheet).append(", ").append(roll_sheet);
}

output::sheet_template sheet_of(const print_options_given& g) {
  if (*g.sheet == roll_sheet) {
    if (g.grid || g.margins)
      throw usage_error(
          {.what = findings::kind::custom_options_without_custom, .part = "--sheet " + std::string(custom_sheet)});
    if (!g.label) throw usage_error({.what = findings::kind::roll_needs_label});
    double width = 0, height = 0;
    named("--label", [&] { output::parse_label_size(*g.label, width, height); });
    return named("--gap", [&] { return output::roll_of(width, height, g.gap.value_or("0")); });
  }
  if (g.gap) throw usage_error({.what = findings::kind::gap_without_roll});
  const bool custom = *g.sheet == custom_sheet;
  if (!custom && (g.grid || g.label || g.margins))
    throw usage_error(
        {.what = findings::kind::custom_options_without_custom, .part = "--sheet " + std::string(custom_sheet)});
  if (!custom) {
    const auto builtin = output::builtin_sheet(*g.sheet);
    if (!builtin)
      throw usage_error({.what = findings::kind::sheet_name_unknown, .text = *g.sheet, .detail = sheet_names()});
    return *builtin;
  }
  if (!g.grid || !g.label || !g.margins)
    throw usage_error(
        {.what = findings::kind::custom_sheet_incomplete, .part = "--sheet " + std::string(custom_sheet)});
  output::sheet_template s;
  s.name = "custom";
  s.columns = named("--grid", [&] { return output::parse_grid(*g.grid, s.rows); });
  named("--label", [&] { output::parse_label_size(*g.label, s.label_width, s.label_height); });
  named("--margins", [&] { output::parse_margins(*g.margins, s); });
  return s;
}

// An optional minus sign and digits with at most one decimal point.
std::optional<double> signed_mm(std::string_view text) {
  const bool minus = text.starts_with('-');
  if (minus) text.remove_prefix(1);
  if (text.empty() || text.size() > 12 || text.front() == '.' || text.find_first_not_of("0123456789.") != text.npos ||
      text.find('.') != text.rfind('.'))
    return std::nullopt;
  const double v = output::decimal_value(text);
  return minus ? -v : v;
}

// Tolerances of label printers: a few millimetres and a few per cent.
constexpr double largest_offset = 20;
constexpr double least_scale = 0.9, largest_scale = 1.1;

void read_correction(const print_options_given& g, output::label_sheet_settings& s) {
  if (g.first_label) {
    std::size_t n = 0;
    const std::string& t = *g.first_label;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || ec != std::errc{} || end != t.data() + t.size())
      throw usage_error({.what = findings::kind::first_label_unusable, .text = t, .limit = s.sheet.labels_per_page()});
    s.first_label = n;
    try {
      output::check_first_label(s.sheet, n);
    } catch (const output::option_error& e) {
      throw usage_error(words(e));
    }
  }
  if (g.offset) {
    const std::size_t comma = g.offset->find(',');
    const auto x = signed_mm(std::string_view(*g.offset).substr(0, comma));
    const auto y = comma == std::string::npos ? std::nullopt : signed_mm(std::string_view(*g.offset).substr(comma + 1));
    if (!x || !y || std::abs(*x) > largest_offset || std::abs(*y) > largest_offset)
      throw usage_error({.what = findings::kind::offset_unusable, .text = *g.offset});
    s.offset_x = *x;
    s.offset_y = *y;
  }
  if (g.scale) {
    const auto f = signed_mm(*g.scale);
    if (!f || *f < least_scale || *f > largest_scale)
      throw usage_error({.what = findings::kind::scale_unusable, .text = *g.scale});
    s.scale = *f;
  }
}

bool pdf_output(const arguments& a) {
  if (a.what == arguments::action::batch) return a.format == output::image_format::pdf;
  return a.output && output::format_from_path(*a.output) == output::image_format::pdf;
}

void read_copies(const print_options_given& g, arguments& a) {
  if (!g.copies) return;
  const std::string& t = *g.copies;
  std::size_t n = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (t.empty() || ec != std::errc{} || end != t.data() + t.size() || n < 1 || n > items::largest_copies)
    throw usage_error({.what = findings::kind::copies_option_unusable, .text = t, .limit = items::largest_copies});
  // Copies are labels: of a sheet, or a batch's index.csv tells them.
  if (!g.sheet && a.what != arguments::action::batch)
    throw usage_error({.what = findings::kind::copies_without_labels});
  a.copies = n;
}

}  // namespace

void read_print_options(const print_options_given& g, arguments& a) {
  read_copies(g, a);
  if (!g.sheet && (g.grid || g.label || g.margins))
    throw usage_error(
        {.what = findings::kind::custom_options_without_custom, .part = "--sheet " + std::string(custom_sheet)});
  if (!g.sheet && g.cut_marks) throw usage_error({.what = findings::kind::cut_marks_without_sheet});
  for (const auto& [option, value] : {std::pair{"--first-label", &g.first_label}, std::pair{"--offset", &g.offset},
                                      std::pair{"--scale", &g.scale}, std::pair{"--gap", &g.gap}}) {
    if (!g.sheet && *value) throw usage_error({.what = findings::kind::sheet_option_without_sheet, .part = option});
  }
  if (g.caption) {
    const auto choice = output::caption_from_name(*g.caption);
    if (!choice)
      throw usage_error(
          {.what = findings::kind::caption_unknown, .text = *g.caption, .detail = "none, keyword, gid, both"});
    a.caption = *choice;
  }
  if (!g.sheet && !pdf_output(a)) {
    if (g.caption) throw usage_error({.what = findings::kind::caption_without_pdf});
    return;
  }
  if (a.text && a.caption.value_or(output::caption_choice::none) != output::caption_choice::none)
    throw usage_error({.what = findings::kind::caption_with_text, .text = *g.caption});

  const std::size_t lines =
      output::caption_lines(
          a.caption.value_or(g.sheet && !a.text ? output::caption_choice::both : output::caption_choice::none), "", "")
          .size();
  if (!g.sheet) {
    try {
      output::lay_out_pdf_page(a.image, lines);
    } catch (const output::option_error& e) {
      throw usage_error("--size: " + words(e));
    }
    return;
  }

  if (!a.output) throw usage_error({.what = findings::kind::sheet_without_output});
  if (output::format_from_path(*a.output) != output::image_format::pdf)
    throw usage_error({.what = findings::kind::sheet_not_pdf, .file = *a.output});
  if (g.size) throw usage_error({.what = findings::kind::size_with_sheet});
  output::label_sheet_settings s;
  s.sheet = sheet_of(g);
  s.cut_marks = g.cut_marks;
  s.path = *a.output;
  read_correction(g, s);
  try {
    output::check_sheet(s.sheet);
    output::lay_out_label(output::label_box(s.sheet, 0), lines, a.image.quiet_zone, true);
  } catch (const output::option_error& e) {
    throw usage_error(words(e));
  }
  if (!a.caption) a.caption = a.text ? output::caption_choice::none : output::caption_choice::both;
  a.sheet = std::move(s);
}

}  // namespace cli
