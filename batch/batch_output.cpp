#include "batch/batch_output.h"

#include "batch/batch_job.h"
#include "batch/file_output.h"
#include "print/pdf_writer.h"
#include "print/print_module.h"
#include "batch/sheet_output.h"
#include "output/module_text.h"

namespace output {

error stopped_at(const error& e, std::size_t row) {
  return error(e.found(), {.what = findings::kind::batch_stopped, .row = row});
}

error stopped_at(const error& e, std::size_t row, std::size_t kept) {
  return error(e.found(), {.what = findings::kind::batch_stopped_kept, .row = row, .count = kept});
}

void check_read_back(const batch_settings& settings, const grey_picture& picture, int dpi, row_result& result) {
  if (!settings.verify) return;
  if (std::optional<findings::finding> why =
          read_back(picture, dpi, module_text(result.content, "the code"), result.content))
    throw error(*why);
  result.read_back = true;
}

std::unique_ptr<batch_output> make_batch_output(const batch_settings& settings) {
  const std::size_t lines = caption_lines(settings.caption, "", "").size();
  std::unique_ptr<batch_output> out;
  if (settings.sheet) {
    out = std::make_unique<sheet_output>(settings);
  } else {
    if (settings.format == image_format::pdf) lay_out_pdf_page(settings.image, lines);
    out = std::make_unique<file_output>(settings);
  }
  // Missing, it would fail every row: say so before the first.
  if (settings.sheet || settings.format == image_format::pdf) print_module::get();
  if (settings.verify) code_reader::get();
  return out;
}

}  // namespace output
