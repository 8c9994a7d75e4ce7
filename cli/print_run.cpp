#include "cli/print_run.h"

#include "cli/messages.h"
#include "output/atomic_file.h"
#include "print/pdf_writer.h"
#include "print/print_module.h"
#include "print/sheet_writer.h"
#include "qrcode/shared_record.h"

namespace cli {

void write_printed(const arguments& args, const output::code_request& request) {
  // A missing module is said before any work.
  output::print_module::get();
  const output::caption_choice choice = args.caption.value_or(output::caption_choice::none);
  const std::vector<std::string> caption =
      args.text ? std::vector<std::string>{} : output::caption_lines(choice, *args.keyword, *args.gid);

  if (!args.sheet) {
    字节集 file;
    const output::printed_code made = output::make_pdf(request, args.image, caption, file);
    warn_if_printed_modules_small(made.module_mm, "a larger --size");
    warn_of_unknown_glyphs(made.unknown_glyphs);
    output::write_file_atomically(*args.output, file, output::durability::ordered);
    return;
  }

  output::encode(request);
  output::sheet_writer sheet(*args.sheet, args.image, caption.size());
  const output::printed_label label = sheet.label_for(共享二维码.矩阵(), 共享二维码.取版本号(), caption);
  warn_if_printed_modules_small(output::module_mm(label.frame, label.modules, label.quiet_zone), "larger labels");
  std::size_t unknown = 0;
  for (std::size_t i = 0; i < args.sheet->sheet.labels_per_page(); ++i) unknown = sheet.add(label).unknown_glyphs;
  warn_of_unknown_glyphs(unknown);
  sheet.finish();
}

}  // namespace cli
