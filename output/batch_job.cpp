/*
 * Drives a batch one row at a time: next() pulls a row from the row source, make() encodes it into
 * file_ and fills a row_result, and write() hands the bytes to the batch folder under a name built
 * from the row number and the item ID. A row's own faults (a fault from reading it, a module
 * report, an error, running out of memory) become its result's error and the batch goes on. A file
 * that cannot be written is thrown instead, since later rows would fail alike. The folder is taken
 * at construction when it already exists, otherwise at the first file; finish() syncs it once and
 * releases it whether or not the sync throws.
 */
#include "output/batch_job.h"

#include <filesystem>
#include <new>

#include "output/code_maker.h"
#include "output/error.h"
#include "output/module_failure.h"
#include "output/module_text.h"
#include "output/safe_name.h"
#include "output/search_content.h"
#include "qrcode/shared_record.h"

namespace output {

batch_job::batch_job(batch_settings settings, std::unique_ptr<row_source> rows)
    : settings_(std::move(settings)), started_(batch_folder::now()), rows_source_(std::move(rows)) {
  check_options(settings_.format, settings_.image);
  prefix_ = 搜索前缀(settings_.host);
  // The batch-wide level is converted once here; rows that give no level of their own reuse it.
  if (settings_.level) level_ = module_text(*settings_.level, "the level");
  // A folder that is there is taken at once, so that a second batch into
  // it is refused before it makes anything.
  std::error_code ec;
  // The error_code form does not throw: a folder that is missing or cannot be checked reads as
  // false and is taken at the first file instead.
  if (std::filesystem::is_directory(settings_.out_dir, ec)) take_folder();
}

batch_job::~batch_job() = default;

void batch_job::take_folder() { folder_ = std::make_unique<batch_folder>(settings_.out_dir, started_); }

std::optional<row_result> batch_job::next() {
  std::optional<batch_item> item = rows_source_->next();
  if (!item) return std::nullopt;
  ++rows_;
  std::string content;
  // content is filled only when the row succeeds, so write() never sees a failed row's content.
  row_result result = make(*item, content);
  if (result.error.empty()) {
    write(result, *item, content);
    ++made_;
    characters_.add(result.row, result.characters);
  }
  return result;
}

row_result batch_job::make(const batch_item& item, std::string& content) {
  row_result result;
  result.row = item.row;
  result.line = item.line;
  result.where = item.where;
  // A row the source could not read is reported as it is, without encoding anything.
  if (!item.fault.empty()) {
    result.error = item.fault;
    return result;
  }
  try {
    // A module report ends this row, not the program or the window.
    const throwing_report_sink sink;
    const std::string keyword = module_text(item.keyword, "the keyword");
    const std::string gid = module_text(item.gid, "the item ID");
    // Counted only without escaping.
    if (!settings_.escape) result.characters = address_characters(keyword, gid);
    code_request request;
    request.content = search_content(prefix_, keyword, gid, settings_.escape);
    request.level = item.level ? module_text(*item.level, "the level") : level_;
    const placed_symbol picture = make_image(request, settings_.format, settings_.image, file_);
    // Read from 共享二维码 after make_image has encoded into it, so the version is this row's; reading
    // it earlier would give the previous row's.
    result.version = 共享二维码.取版本号();
    result.module_mm = module_mm(picture, settings_.image);
    content = std::move(request.content);
  } catch (const module_failure& f) {
    result.error = "the code could not be made:\n" + f.text();
  } catch (const error& e) {
    result.error = e.what();
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  }
  return result;
}

void batch_job::write(row_result& result, const batch_item& item, const std::string& content) {
  if (!folder_) take_folder();
  const std::string name = batch_file_name(result.row, item.gid, extension_of(settings_.format));
  // The level name comes from 共享二维码 as left by make(), so it is the level this row was actually
  // encoded at.
  const std::string level = utf8_text(共享二维码.容错级别().名称());
  const std::string text = utf8_text(content);
  try {
    folder_->add(file_, {result.row, name, item.keyword, item.gid, level, text, result.version});
  } catch (const error& e) {
    // The row number is added so the report shows where the batch stopped.
    throw error(std::string(e.what()) + " (the batch stops at row " + std::to_string(result.row) + ")");
  }
  // Set only after add() succeeded, so a row whose file was not written keeps an empty path.
  result.path = settings_.out_dir + "/" + name;
}

void batch_job::finish() {
  if (!folder_) return;
  try {
    folder_->sync();
  } catch (...) {
    // Released before the rethrow so that a failed sync does not leave the folder held.
    folder_->release();
    throw;
  }
  folder_->release();
}

}  // namespace output
