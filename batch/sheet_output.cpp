#include "batch/sheet_output.h"

#include "output/error.h"
#include "print/label_layout.h"

namespace output {

namespace {

label_sheet_settings deferred(label_sheet_settings s) {
  // Made durable with the batch's one sync at the end.
  s.when = durability::deferred;
  return s;
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

sheet_output::sheet_output(const batch_settings& settings)
    : settings_(settings),
      sheet_(deferred(*settings.sheet), settings.image, caption_lines(settings.caption, "", "").size()) {}

void sheet_output::make(made_row& row) {
  const 二维码类& symbol = *row.symbol;
  const items::item_row& item = row.item;
  row_result& result = row.result;
  label_.reset();
  const std::int32_t version = symbol.取版本号();
  label_ =
      sheet_.label_for(symbol.矩阵(), version, caption_lines(settings_.caption, item.keyword, item.gid, item.caption));
  result.module_mm = module_mm(label_->frame, label_->modules, label_->quiet_zone);
  result.module_dots = label_->module_dots;
  if (settings_.verify) {
    const int dpi = read_back_dpi_for(settings_.image);
    check_read_back(settings_, grey_of(*label_, dpi), dpi, result);
  }
}

void sheet_output::put(made_row& row) {
  row_result& result = row.result;
  sheet_place where;
  try {
    // Every copy of the row in order, before the next row's.
    for (std::size_t i = 1; i < result.copies; ++i) sheet_.add(*label_);
    where = sheet_.add(std::move(*label_));
  } catch (const error& e) {
    throw stopped_at(e, result.row);
  }
  label_.reset();
  result.path = sheet_.settings().path;
  result.page = where.page;
  result.place = where.place;
  result.unknown_glyphs = where.unknown_glyphs;
}

void sheet_output::finish() {
  if (sheet_.labels() == 0) return;
  sheet_.finish();
  durable_folder(folder_of(sheet_.settings().path)).sync();
}

void sheet_output::finish_stopped() {
  if (sheet_.labels() == 0) return;
  unfinished_ = sheet_.finish_unfinished();
  durable_folder(folder_of(sheet_.settings().path)).sync();
}

}  // namespace output
