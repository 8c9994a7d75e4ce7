#include "batch/row_step.h"

#include <new>

#include "address/item_id.h"
#include "address/search_content.h"
#include "batch/safe_name.h"
#include "items/item_text.h"
#include "output/encode.h"
#include "output/error.h"
#include "output/module_failure.h"
#include "output/module_text.h"

namespace output {

namespace {

std::string rows_listed(const std::vector<std::size_t>& rows) {
  std::string text;
  for (const std::size_t row : rows) text += (text.empty() ? "" : ", ") + std::to_string(row);
  return text;
}

}  // namespace

findings::finding character_finding(const address_character_tally::kind& kind) {
  findings::finding f = character_finding(kind.what);
  f.text = rows_listed(kind.first_rows);
  f.count = kind.rows;
  return f;
}

findings::finding item_id_finding(const row_tally& rows) {
  return {.what = findings::kind::item_ids_not_digits, .text = rows_listed(rows.first_rows), .count = rows.rows};
}

row_step::row_step(const 主机地址& host, bool escape, const std::optional<std::string>& level,
                   std::string_view extension, std::size_t copies)
    : prefix_(搜索前缀(host)), escape_(escape), extension_(extension), copies_(copies) {
  if (level) level_ = module_text(*level, "the level");
}

made_row row_step::make(std::size_t row, items::item_row item) const {
  made_row made;
  made.item = std::move(item);
  items::item_row& it = made.item;
  it.gid = std::string(trimmed_item_id(it.gid));
  row_result& result = made.result;
  result.row = row;
  result.line = it.source;
  result.where = items::where(it);
  if (it.fault) {
    result.fault = it.fault;
    return made;
  }
  result.copies = it.copies.value_or(copies_);
  attempt_row(result, [&] {
    const std::string keyword = module_text(it.keyword, "the keyword");
    const std::string gid = module_text(it.gid, "the item ID");
    if (!escape_) result.characters = address_characters(keyword, gid);
    for (const address_character& c : invisible_characters(it.keyword, it.gid)) result.characters.push_back(c);
    code_request request;
    request.content = search_content(prefix_, keyword, gid, escape_);
    request.level = it.level ? module_text(*it.level, "the level") : level_;
    made.symbol = encode(request);
    result.version = made.symbol->取版本号();
    result.level = utf8_text(made.symbol->容错级别().名称());
    result.content = utf8_text(request.content);
  });
  if (result.failed()) return made;
  result.id_not_digits = !it.gid.empty() && !all_digits(it.gid);
  made.file = batch_file_name(row, it.gid, extension_);
  return made;
}

index_record made_row::index() const {
  return {result.row, file, item.keyword, item.gid, result.level, result.content, result.version, result.copies};
}

std::vector<findings::finding> made_row::warnings() const {
  std::vector<findings::finding> out;
  for (const address_character& c : result.characters) out.push_back(character_finding(c));
  if (result.id_not_digits) out.push_back(item_id_finding(item.gid));
  return out;
}

std::vector<address_character> address_changes(std::string_view keyword, std::string_view gid) {
  return address_characters(module_text(keyword, "the keyword"), module_text(trimmed_item_id(gid), "the item ID"));
}

bool attempt_row(row_result& result, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const module_failure& f) {
    const findings::finding report{.what = findings::kind::row_not_made, .detail = f.text()};
    result.failure = f.explanation() ? findings::failure(report, *f.explanation()) : findings::failure(report);
  } catch (const error& e) {
    result.failure = e;
  } catch (const std::bad_alloc&) {
    result.failure = findings::failure({.what = findings::kind::out_of_memory});
  }
  return false;
}

std::vector<address_character> invisible_characters(std::string_view keyword, std::string_view gid) {
  std::vector<address_character> out;
  for (const char32_t c : items::invisible_characters(keyword)) out.push_back({c, item_field::keyword});
  for (const char32_t c : items::invisible_characters(gid)) out.push_back({c, item_field::gid});
  return out;
}

findings::finding character_finding(const address_character& c) {
  const bool invisible = c.character >= 0x80;
  return {.what = invisible ? findings::kind::invisible_character : findings::kind::address_character,
          .part = c.field == item_field::keyword ? "keyword" : "gid",
          .line = invisible && items::changes_direction(c.character) ? 1u : 0u,
          .code_point = c.character};
}

findings::finding item_id_finding(std::string_view gid) {
  return {.what = findings::kind::item_id_not_digits, .text = std::string(gid)};
}

}  // namespace output
