#include "cli/print_options.h"

#include "cli/arguments.h"
#include "output/error.h"
#include "print/pdf_writer.h"
#include "print/sheet_template.h"

namespace cli {

namespace {

constexpr std::string_view custom_sheet = "custom";

// The names --sheet takes, "a4-3x8, a4-3x7, ..., custom".
std::string sheet_names() {
  std::string names;
  for (const output::sheet_template& s : output::builtin_sheets()) names.append(s.name).append(", ");
  return names.append(custom_sheet);
}

output::sheet_template sheet_of(const print_options_given& g) {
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

bool pdf_output(const arguments& a) {
  if (a.what == arguments::action::batch) return a.format == output::image_format::pdf;
  return a.output && output::format_from_path(*a.output) == output::image_format::pdf;
}

}  // namespace

void read_print_options(const print_options_given& g, arguments& a) {
  if (!g.sheet && (g.grid || g.label || g.margins))
    throw usage_error(
        {.what = findings::kind::custom_options_without_custom, .part = "--sheet " + std::string(custom_sheet)});
  if (!g.sheet && g.cut_marks) throw usage_error({.what = findings::kind::cut_marks_without_sheet});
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
