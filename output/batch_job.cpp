#include "output/batch_job.h"

#include <new>

#include "output/code_maker.h"
#include "output/error.h"
#include "output/module_failure.h"
#include "output/module_text.h"
#include "output/safe_name.h"
#include "qrcode/request.h"
#include "qrcode/shared_record.h"

namespace output {

batch_job::batch_job(batch_settings settings, std::unique_ptr<row_source> rows)
    : settings_(std::move(settings)), rows_source_(std::move(rows)) {
  check_options(settings_.format, settings_.image);
  prefix_ = 搜索前缀(module_text(settings_.host, "the host"));
  if (settings_.level) level_ = module_text(*settings_.level, "the level");
}

std::optional<row_result> batch_job::next() {
  std::optional<batch_item> item = rows_source_->next();
  if (!item) return std::nullopt;
  ++rows_;
  row_result result = make(*item);
  if (result.error.empty()) {
    write(result, item->gid);
    ++made_;
  }
  return result;
}

row_result batch_job::make(const batch_item& item) {
  row_result result;
  result.row = rows_;
  result.line = item.line;
  if (!item.fault.empty()) {
    result.error = item.fault;
    return result;
  }
  try {
    // A module report ends this row, not the program or the window.
    const throwing_report_sink sink;
    code_request request;
    request.content = 组装请求内容(prefix_, module_text(item.keyword, "the keyword"), 宝贝ID键,
                                   module_text(item.gid, "the gid"));
    request.level = item.level ? module_text(*item.level, "the level") : level_;
    const placed_symbol picture = make_image(request, settings_.format, settings_.image, file_);
    result.version = 共享二维码.取版本号();
    result.module_mm = module_mm(picture, settings_.image);
  } catch (const module_failure& f) {
    result.error = "the code could not be made:\n" + f.text();
  } catch (const error& e) {
    result.error = e.what();
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  }
  return result;
}

void batch_job::write(row_result& result, std::string_view gid) {
  if (!folder_) {
    prepare_folder(settings_.out_dir);
    folder_ = std::make_unique<durable_folder>(settings_.out_dir);
  }
  result.path = settings_.out_dir + "/" + batch_file_name(result.row, gid, extension_of(settings_.format));
  try {
    write_file_atomically(result.path, file_, durability::deferred);
  } catch (const error& e) {
    throw error(std::string(e.what()) + " (the batch stops at row " + std::to_string(result.row) + ")");
  }
}

void batch_job::finish() {
  if (folder_) folder_->sync();
}

}  // namespace output
