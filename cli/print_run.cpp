#include "cli/print_run.h"

#include "cli/messages.h"
#include "cli/record_info.h"
#include "output/atomic_file.h"
#include "output/module_text.h"
#include "print/calibration_page.h"
#include "print/pdf_writer.h"
#include "print/print_module.h"
#include "print/sheet_writer.h"

namespace cli {

void read_back_or_refuse(const output::grey_picture& picture, int dpi, const std::string& content) {
  if (std::optional<findings::finding> why = output::read_back(picture, dpi, content, output::utf8_text(content)))
    throw output::error(*why);
}

二维码类 write_printed(const arguments& args, const output::code_request& request, std::string& printed) {
  // A missing module is said before any work.
  output::print_module::get();
  const output::caption_choice choice = args.caption.value_or(output::caption_choice::none);
  const std::vector<std::string> caption =
      args.text ? std::vector<std::string>{} : output::caption_lines(choice, *args.keyword, *args.gid);

  if (!args.sheet) {
    二维码类 symbol = output::encode(request);
    字节集 file;
    const int dpi = output::read_back_dpi_for(args.image);
    const output::printed_code made = output::write_pdf(
        symbol.矩阵(), symbol.取版本号(), args.image, caption, file, [&](const output::printed_label& l) {
          if (args.verify) read_back_or_refuse(output::grey_of(l, dpi), dpi, request.content);
        });
    if (args.image.printer_dpi > 0) {
      const std::int32_t across = symbol.矩阵().取宽度() + 2 * args.image.quiet_zone;
      printed = printed_size(made.module_dots, across, args.image.printer_dpi);
      warn_if_dots_small(args.image, made.module_dots, across, "size");
    } else {
      warn_if_printed_modules_small(made.module_mm, "size");
    }
    warn_of_unknown_glyphs(made.unknown_glyphs);
    output::write_file_atomically(*args.output, file, output::durability::ordered, output::file_role::named_by_user);
    return symbol;
  }

  二维码类 symbol = output::encode(request);
  output::sheet_writer sheet(*args.sheet, args.image, caption.size());
  const output::printed_label label = sheet.label_for(symbol.矩阵(), symbol.取版本号(), caption);
  if (args.verify) {
    const int dpi = output::read_back_dpi_for(args.image);
    read_back_or_refuse(output::grey_of(label, dpi), dpi, request.content);
  }
  if (args.image.printer_dpi > 0) {
    const std::int32_t across = label.modules + 2 * label.quiet_zone;
    printed = printed_size(label.module_dots, across, args.image.printer_dpi);
    warn_if_dots_small(args.image, label.module_dots, across, "labels");
  } else {
    warn_if_printed_modules_small(output::module_mm(label.frame, label.modules, label.quiet_zone), "labels");
  }
  std::size_t unknown = 0;
  // As many labels as asked, else the page's free places from the first
  // label on.
  const output::label_sheet_settings& settings = *args.sheet;
  const std::size_t labels =
      args.copies > 0 ? args.copies : settings.sheet.labels_per_page() - (settings.first_label - 1);
  for (std::size_t i = 0; i < labels; ++i) unknown = sheet.add(label).unknown_glyphs;
  warn_of_unknown_glyphs(unknown);
  sheet.finish();
  return symbol;
}

void write_calibration(const arguments& args) { output::write_calibration_page(*args.sheet, args.image.printer_dpi); }

}  // namespace cli
