#include "batch/batch_job.h"

#include <new>

#include "image/code_maker.h"
#include "output/error.h"
#include "output/module_failure.h"
#include "output/module_text.h"
#include "address/search_content.h"
#include "qrcode/shared_record.h"

namespace output {

batch_job::batch_job(batch_settings settings, std::unique_ptr<row_source> rows)
    : settings_(std::move(settings)), rows_source_(std::move(rows)) {
  check_options(settings_.format, settings_.image);
  prefix_ = 搜索前缀(settings_.host);
  if (settings_.level) level_ = module_text(*settings_.level, "the level");
  output_ = make_batch_output(settings_);
}

std::optional<row_result> batch_job::next() {
  std::optional<items::item_row> item = rows_source_->next();
  if (!item) return std::nullopt;
  ++rows_;
  row_result result = make(*item);
  if (result.error.empty()) {
    output_->put(*item, result);
    ++made_;
    characters_.add(result.row, result.characters);
  }
  return result;
}

row_result batch_job::make(const items::item_row& item) {
  row_result result;
  result.row = rows_;
  result.line = item.source;
  result.where = items::where(item);
  if (!item.fault.empty()) {
    result.error = item.fault;
    return result;
  }
  try {
    // A module report ends this row, not the program or the window.
    const throwing_report_sink sink;
    const std::string keyword = module_text(item.keyword, "the keyword");
    const std::string gid = module_text(item.gid, "the item ID");
    if (!settings_.escape) result.characters = address_characters(keyword, gid);
    code_request request;
    request.content = search_content(prefix_, keyword, gid, settings_.escape);
    request.level = item.level ? module_text(*item.level, "the level") : level_;
    output_->make(request, item, result);
    result.level = utf8_text(共享二维码.容错级别().名称());
    result.content = utf8_text(request.content);
  } catch (const module_failure& f) {
    result.error = "the code could not be made:\n" + f.text();
  } catch (const error& e) {
    result.error = e.what();
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  }
  return result;
}

void batch_job::finish() { output_->finish(); }

}  // namespace output
