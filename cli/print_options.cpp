#include "cli/print_options.h"

#include "cli/arguments.h"
#include "output/error.h"
#include "print/pdf_writer.h"
#include "print/sheet_template.h"

namespace cli {

namespace {

std::string sheet_names() {
  std::string names;
  for (const output::sheet_template& s : output::builtin_sheets()) names.append(s.name).append(", ");
  names.resize(names.size() - 2);
  return names.append(" or custom");
}

output::sheet_template sheet_of(const print_options_given& g) {
  const bool custom = *g.sheet == "custom";
  if (!custom && (g.grid || g.label || g.margins))
    throw usage_error("--grid, --label and --margins describe a custom sheet: use them with --sheet custom");
  if (!custom) {
    const auto builtin = output::builtin_sheet(*g.sheet);
    if (!builtin) throw usage_error("--sheet wants " + sheet_names() + "; got \"" + *g.sheet + "\"");
    return *builtin;
  }
  if (!g.grid || !g.label || !g.margins) throw usage_error("--sheet custom needs --grid, --label and --margins");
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
    throw usage_error("--grid, --label and --margins describe a custom sheet: use them with --sheet custom");
  if (!g.sheet && g.cut_marks) throw usage_error("--cut-marks belongs to --sheet");
  if (g.caption) {
    const auto choice = output::caption_from_name(*g.caption);
    if (!choice) throw usage_error("--caption wants none, keyword, gid or both; got \"" + *g.caption + "\"");
    a.caption = *choice;
  }
  if (!g.sheet && !pdf_output(a)) {
    if (g.caption) throw usage_error("--caption is for PDFs and label sheets (-o FILE.pdf, --format pdf, --sheet)");
    return;
  }
  if (a.text && a.caption.value_or(output::caption_choice::none) != output::caption_choice::none)
    throw usage_error("--caption " + *g.caption + " shows the keyword or item ID, which --text does not have");

  const std::size_t lines =
      output::caption_lines(a.caption.value_or(g.sheet && !a.text ? output::caption_choice::both
                                                                  : output::caption_choice::none),
                            "", "")
          .size();
  if (!g.sheet) {
    try {
      output::lay_out_pdf_page(a.image, lines);
    } catch (const output::option_error& e) {
      throw usage_error("--size: " + words(e));
    }
    return;
  }

  if (!a.output) throw usage_error("--sheet writes one PDF: name it with -o FILE.pdf");
  if (output::format_from_path(*a.output) != output::image_format::pdf)
    throw usage_error("--sheet writes a PDF: name the file .pdf, not \"" + *a.output + "\"");
  if (g.size)
    throw usage_error("--size and --dpi do not apply to --sheet: the labels' size decides the code's");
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
