#include "batch/batch_job.h"

#include <new>

#include "image/code_maker.h"
#include "items/item_text.h"
#include "output/error.h"
#include "output/module_failure.h"
#include "output/module_text.h"
#include "address/item_id.h"
#include "address/search_content.h"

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
  item->gid = std::string(trimmed_item_id(item->gid));
  row_result result = make(*item);
  if (!result.failed()) {
    output_->put(*item, result);
    ++made_;
    characters_.add(result.row, result.characters);
    if (!item->gid.empty() && !all_digits(item->gid)) ids_not_all_digits_.add(result.row);
  }
  return result;
}

row_result batch_job::make(const items::item_row& item) {
  row_result result;
  result.row = rows_;
  result.line = item.source;
  result.where = items::where(item);
  if (item.fault) {
    result.fault = item.fault;
    return result;
  }
  result.copies = item.copies.value_or(settings_.copies);
  try {
    // A module report ends this row, not the program or the window.
    const throwing_report_sink sink;
    const std::string keyword = module_text(item.keyword, "the keyword");
    const std::string gid = module_text(item.gid, "the item ID");
    if (!settings_.escape) result.characters = address_characters(keyword, gid);
    for (const address_character& c : invisible_characters(item.keyword, item.gid)) result.characters.push_back(c);
    code_request request;
    request.content = search_content(prefix_, keyword, gid, settings_.escape);
    request.level = item.level ? module_text(*item.level, "the level") : level_;
    const 二维码类 symbol = encode(request);
    result.level = utf8_text(symbol.容错级别().名称());
    result.content = utf8_text(request.content);
    output_->make(symbol, item, result);
  } catch (const module_failure& f) {
    const findings::finding report{.what = findings::kind::row_not_made, .detail = f.text()};
    result.failure = f.explanation() ? findings::failure(report, *f.explanation()) : findings::failure(report);
  } catch (const error& e) {
    result.failure = e;
  } catch (const std::bad_alloc&) {
    result.failure = findings::failure({.what = findings::kind::out_of_memory});
  }
  return result;
}

std::vector<address_character> invisible_characters(std::string_view keyword, std::string_view gid) {
  std::vector<address_character> out;
  for (const char32_t c : items::invisible_characters(keyword)) out.push_back({c, item_field::keyword});
  for (const char32_t c : items::invisible_characters(gid)) out.push_back({c, item_field::gid});
  return out;
}

namespace {

std::string rows_listed(const std::vector<std::size_t>& rows) {
  std::string text;
  for (const std::size_t row : rows) text += (text.empty() ? "" : ", ") + std::to_string(row);
  return text;
}

}  // namespace

findings::finding character_finding(const address_character& c) {
  const bool invisible = c.character >= 0x80;
  return {.what = invisible ? findings::kind::invisible_character : findings::kind::address_character,
          .part = c.field == item_field::keyword ? "keyword" : "gid",
          .line = invisible && items::changes_direction(c.character) ? 1u : 0u,
          .code_point = c.character};
}

findings::finding character_finding(const address_character_tally::kind& kind) {
  findings::finding f = character_finding(kind.what);
  f.text = rows_listed(kind.first_rows);
  f.count = kind.rows;
  return f;
}

findings::finding item_id_finding(std::string_view gid) {
  return {.what = findings::kind::item_id_not_digits, .text = std::string(gid)};
}

findings::finding item_id_finding(const row_tally& rows) {
  return {.what = findings::kind::item_ids_not_digits, .text = rows_listed(rows.first_rows), .count = rows.rows};
}

findings::finding example_host_finding(std::string_view host) {
  return {.what = findings::kind::example_host, .text = std::string(host)};
}

void batch_job::finish() { output_->finish(); }

void batch_job::finish_stopped() { output_->finish_stopped(); }

}  // namespace output
