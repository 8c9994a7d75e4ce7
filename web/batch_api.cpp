// A batch for the page: an item list read by the desktop's reader from the
// bytes the page was given, one row at a time, each row's code, its file
// name (NNNN-<gid>.<ext>) and its line in index.csv, as quorvane-cli's
// --batch makes them. The page draws the files and zips them; the module
// is driven by one worker at a time, row by row.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "address/item_id.h"
#include "findings/failure.h"
#include "address/search_content.h"
#include "batch/index_text.h"
#include "batch/safe_name.h"
#include "items/column_names.h"
#include "items/item_reader.h"
#include "items/limits.h"
#include "output/error.h"
#include "output/module_failure.h"
#include "output/module_text.h"
#include "qrcode/symbol.h"
#include "web/json_text.h"
#include "web/list_words.h"
#include "web/module_start.h"
#include "web/shop_host.h"
#include "wording/say.h"

namespace {

struct batch {
  items::item_reader reader;
  std::string prefix;  // the search address up to the keyword
  bool escape = false;
  std::string extension;  // ".png" or ".svg"
  std::size_t rows = 0;
  std::string index;
  std::string line;                   // the last code's line in the index, until its file is made
  std::vector<std::uint8_t> modules;  // the last code's, row by row, 1 dark
};

std::unique_ptr<batch> current;
std::string answer;

std::string text_of(const char* text, std::int32_t length) {
  return std::string(text, static_cast<std::size_t>(length));
}

std::string strings_json(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (const std::string& t : texts) {
    if (out.size() > 1) out += ',';
    out += web::json_string(t);
  }
  return out + "]";
}

// A list's notices in the page's words.
std::string words_json(const std::vector<findings::finding>& found) {
  std::vector<std::string> texts;
  texts.reserve(found.size());
  for (const findings::finding& f : found) texts.push_back(wording::chinese(f));
  return strings_json(texts);
}

std::string_view format_name(items::list_format format) {
  switch (format) {
    case items::list_format::csv: return "csv";
    case items::list_format::xlsx: return "xlsx";
    case items::list_format::xls: return "xls";
    case items::list_format::ods: return "ods";
  }
  return "";
}

std::int64_t column_or_none(const std::optional<std::size_t>& column) {
  return column ? static_cast<std::int64_t>(*column) : -1;
}

const char* refused(const std::string& text) {
  current.reset();
  answer = web::json_object().add("ok", false).add("text", text).text();
  return answer.c_str();
}

// The row's code and file name, or why it failed: the fields of next()'s answer.
void make(batch& b, const items::item_row& item, web::json_object& out) {
  if (!item.usable()) {
    out.add("ok", false).add("error", web::row_fault_text(item)).add("kind", web::row_fault_kind_text(item));
    return;
  }
  std::string failure;
  try {
    const output::throwing_report_sink sink;
    const std::string keyword = output::module_text(item.keyword, "the keyword");
    const std::string gid = output::module_text(item.gid, "the item ID");
    const std::string content = output::search_content(b.prefix, keyword, gid, b.escape);
    std::optional<std::string> level;
    if (item.level) level = output::module_text(*item.level, "the level");
    const 二维码类 symbol = 生成符号(content, level ? std::optional<std::string_view>(*level) : std::nullopt);
    const std::string file = output::batch_file_name(b.rows, item.gid, b.extension);
    const std::string level_name = output::utf8_text(symbol.容错级别().名称());
    const std::string content_utf8 = output::utf8_text(content);
    b.line.clear();
    output::append_index_line(b.line,
                              {b.rows, file, item.keyword, item.gid, level_name, content_utf8, symbol.取版本号()});
    b.modules = symbol.矩阵().单元().单元;
    out.add("ok", true)
        .add("file", file)
        .add("level", level_name)
        .add("content", content_utf8)
        .add("version", static_cast<std::int64_t>(symbol.取版本号()))
        .add("size", static_cast<std::int64_t>(symbol.矩阵().取宽度()));
    return;
  } catch (const output::module_failure& f) {
    failure = f.text();
    if (f.explanation()) failure += "\n" + wording::chinese(*f.explanation());
  } catch (const findings::failure& e) {
    failure = wording::say(e, wording::language::chinese);
  } catch (const std::bad_alloc&) {
    failure = wording::chinese({.what = findings::kind::out_of_memory});
  }
  out.add("ok", false).add("error", wording::chinese(items::where(item)) + "：" + failure).add("kind", failure);
}

}  // namespace

extern "C" {

// Opens the list (bytes, its file name for messages) for a batch of
// extension files (".png", ".svg") into the host's search addresses.
// {"ok":true,"format","columns":{"keyword","gid","level","caption"} (column
// indexes, -1 for none),"header":[cells],"described","rowCount" (-1 when
// unknown),"notices":[...]} or {"ok":false,"text"}.
EMSCRIPTEN_KEEPALIVE const char* quorvane_batch_open(const char* bytes, std::int32_t length, const char* name,
                                                     std::int32_t name_length, const char* host,
                                                     std::int32_t host_length, std::int32_t https, std::int32_t escape,
                                                     const char* extension, std::int32_t extension_length) {
  current.reset();
  const web::shop_host shop = web::read_shop_host(text_of(host, host_length), https != 0);
  if (!shop.parsed.地址) return refused("设置里的商店主机名不对：请在“设置…”中改正");
  try {
    web::start_module();
    items::item_reader reader = items::item_reader::from_memory(text_of(bytes, length), text_of(name, name_length));
    current = std::make_unique<batch>(batch{std::move(reader),
                                            搜索前缀(*shop.parsed.地址),
                                            escape != 0,
                                            text_of(extension, extension_length),
                                            0,
                                            output::index_header(),
                                            {},
                                            {}});
  } catch (const std::bad_alloc&) {
    return refused("内存不足：这台电脑上的浏览器装不下这个清单");
  } catch (const std::exception& e) {
    return refused(web::list_refusal_text(e));
  }
  const items::column_choice& c = current->reader.columns();
  const std::optional<std::uint64_t> count = current->reader.row_count();
  answer = web::json_object()
               .add("ok", true)
               .add("format", format_name(current->reader.format()))
               .add_json("columns", web::json_object()
                                        .add("keyword", column_or_none(c.keyword))
                                        .add("gid", column_or_none(c.gid))
                                        .add("level", column_or_none(c.level))
                                        .add("caption", column_or_none(c.caption))
                                        .text())
               .add_json("header", strings_json(c.header))
               .add("described", c.describe())
               .add("rowCount", count ? static_cast<std::int64_t>(*count) : std::int64_t{-1})
               .add_json("notices", words_json(current->reader.notices()))
               .text();
  return answer.c_str();
}

// The next row: {"row","line","where","keyword","gid","caption","ok":true,
// "file","level","content","version","size"} with its modules at
// quorvane_batch_modules(), or "ok":false with "error" and "kind" (rows
// that fail alike share it); {"end":true,"notices","unreadLines"} after
// the last; {"stop":true,"text"} when the list turns out unreadable.
EMSCRIPTEN_KEEPALIVE const char* quorvane_batch_next() {
  if (!current) return refused("no list is open");
  batch& b = *current;
  try {
    std::optional<items::item_row> item = b.reader.next();
    if (!item) {
      answer = web::json_object()
                   .add("end", true)
                   .add_json("notices", words_json(b.reader.notices()))
                   .add("unreadLines", static_cast<std::int64_t>(b.reader.unread_lines()))
                   .text();
      return answer.c_str();
    }
    ++b.rows;
    item->gid = std::string(output::trimmed_item_id(item->gid));
    web::json_object out;
    out.add("row", static_cast<std::int64_t>(b.rows))
        .add("line", static_cast<std::int64_t>(item->source))
        .add("where", wording::chinese(items::where(*item)))
        .add("keyword", item->keyword)
        .add("gid", item->gid)
        .add("caption", item->caption.value_or(item->keyword));
    make(b, *item, out);
    answer = out.text();
  } catch (const std::bad_alloc&) {
    answer = web::json_object().add("stop", true).add("text", "内存不足：这台电脑上的浏览器装不下这个清单").text();
  } catch (const std::exception& e) {
    answer = web::json_object().add("stop", true).add("text", web::list_refusal_text(e)).text();
  }
  return answer.c_str();
}

// Why a list of size bytes is refused before the page reads it into
// memory (the reader's bound), or "" when it is not.
EMSCRIPTEN_KEEPALIVE const char* quorvane_list_too_large(const char* name, std::int32_t name_length, double size) {
  const std::uint64_t limit = items::limits{}.input_bytes;
  answer.clear();
  if (size > static_cast<double>(limit)) {
    findings::finding found;
    found.what = findings::kind::list_too_large;
    found.file = text_of(name, name_length);
    found.limit = limit;
    answer = web::list_refusal_text(findings::failure(std::move(found)));
  }
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* quorvane_batch_modules() {
  return current ? current->modules.data() : nullptr;
}

// The last row's file was made: its line goes into the index.
EMSCRIPTEN_KEEPALIVE void quorvane_batch_keep() {
  if (!current) return;
  current->index += current->line;
  current->line.clear();
}

// index.csv of the files made so far.
EMSCRIPTEN_KEEPALIVE const char* quorvane_batch_index() { return current ? current->index.c_str() : ""; }

EMSCRIPTEN_KEEPALIVE void quorvane_batch_close() { current.reset(); }

}  // extern "C"
