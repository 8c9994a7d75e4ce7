#include "batch/file_output.h"

#include <filesystem>

#include "output/error.h"
#include "print/label_layout.h"
#include "print/pdf_writer.h"

namespace output {

file_output::file_output(const batch_settings& settings) : settings_(settings), started_(batch_folder::now()) {
  // A folder that is there is taken at once, so that a second batch into
  // it is refused before it makes anything.
  std::error_code ec;
  if (std::filesystem::is_directory(settings_.out_dir, ec)) take_folder();
}

void file_output::take_folder() { folder_ = std::make_unique<batch_folder>(settings_.out_dir, started_); }

void file_output::make(made_row& row) {
  const 二维码类& symbol = *row.symbol;
  const items::item_row& item = row.item;
  row_result& result = row.result;
  if (settings_.format == image_format::pdf) {
    const std::vector<std::string> caption = caption_lines(settings_.caption, item.keyword, item.gid, item.caption);
    const printed_code made =
        write_pdf(symbol.矩阵(), symbol.取版本号(), settings_.image, caption, file_, [&](const printed_label& label) {
          if (!settings_.verify) return;
          const int dpi = read_back_dpi_for(settings_.image);
          check_read_back(settings_, grey_of(label, dpi), dpi, result);
        });
    result.module_mm = made.module_mm;
    result.module_dots = made.module_dots;
    result.unknown_glyphs = made.unknown_glyphs;
  } else {
    const placed_symbol picture = write_image(symbol, settings_.format, settings_.image, file_);
    result.module_mm = module_mm(picture, settings_.image);
    if (settings_.verify)
      check_read_back(settings_, grey_of(picture, settings_.image), picture_dpi(settings_.image), result);
    if (settings_.image.printer_dpi > 0) result.module_dots = picture.scale();
  }
}

void file_output::put(made_row& row) {
  if (!folder_) take_folder();
  try {
    folder_->add(file_, row.index());
  } catch (const error& e) {
    throw stopped_at(e, row.result.row, kept_);
  }
  ++kept_;
  row.result.path = settings_.out_dir + "/" + row.file;
}

void file_output::finish() {
  if (!folder_) return;
  try {
    folder_->sync();
  } catch (...) {
    folder_->release();
    throw;
  }
  folder_->release();
}

}  // namespace output
