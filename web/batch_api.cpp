// A batch for the page: an item list read by the desktop's reader from the
// bytes the page was given, each row through the desktop's row step (its
// code, file name, index line and findings) and drawn by the desktop's
// picture writers, so the page's ZIP holds quorvane-cli --batch's files byte
// for byte. The page only zips, downloads and prints; the module is driven
// by one worker at a time, row by row.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "address/address_characters.h"
#include "batch/index_text.h"
#include "batch/row_step.h"
#include "containers/byte_array.h"
#include "findings/failure.h"
#include "image/code_maker.h"
#include "items/error.h"
#include "items/fault_tally.h"
#include "items/item_reader.h"
#include "items/limits.h"
#include "output/error.h"
#include "output/image_options.h"
#include "print/label_layout.h"
#include "web/json_text.h"
#include "web/list_words.h"
#include "web/module_start.h"
#include "web/picture_options.h"
#include "web/shop_host.h"
#include "wording/say.h"

namespace {

// What a row is made into: nothing (the preview checks it), a file of the
// batch's format, or a label's code (an SVG whose size the sheet sets).
enum class drawing : std::int32_t { none = 0, file = 1, label = 2 };

struct batch {
  items::item_reader reader;
  output::row_step step;
  output::image_format format;
  output::image_options image;
  output::caption_choice caption;
  std::size_t rows = 0;
  std::size_t made = 0;
  std::string index;  // index.csv of the files made
  字节集 file;        // the last row's file
  items::fault_tally faults;
  output::address_character_tally characters;
  output::row_tally ids_not_digits;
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

// The worksheets of a workbook, so that the page can offer them; none for text.
std::vector<std::string> sheets;

const char* refused(const std::string& text, std::string_view extra = {}) {
  current.reset();
  web::json_object out;
  out.add("ok", false).add("text", text).add_json("sheets", strings_json(sheets));
  if (!extra.empty()) out.add_json("columns", extra);
  answer = out.text();
  return answer.c_str();
}

// A row that failed, as the summary groups it and as the preview shows it.
std::string failure_text(batch& b, const output::row_result& r) {
  std::string fault;
  if (r.fault) {
    b.faults.add(r.where, *r.fault);
    fault = wording::chinese(*r.fault);
  } else {
    fault = wording::say(*r.failure, wording::language::chinese);
    b.faults.add(r.where, fault);
  }
  return wording::chinese(r.where) + "：" + fault;
}

// The summary's lines, as quorvane-cli and the window say them: the rows
// that failed by kind, the address-changing characters, the IDs not all
// digits, how many rows failed.
std::vector<std::string> summary_lines(const batch& b) {
  std::vector<std::string> lines;
  for (const items::fault_tally::group& g : b.faults.groups()) {
    const std::string fault = g.text.empty() ? wording::chinese(g.rows.count() == 1 ? g.first : g.shared()) : g.text;
    if (g.rows.count() == 1) {
      lines.push_back(wording::chinese(g.place) + "：" + fault);
    } else {
      lines.push_back(wording::chinese({.what = findings::kind::rows_place,
                                        .text = g.rows.text(),
                                        .count = static_cast<std::uint64_t>(g.rows.count())}) +
                      "：" + fault);
    }
  }
  if (const std::size_t n = b.faults.rows_left_out(); n > 0)
    lines.push_back(wording::chinese({.what = findings::kind::rows_failed_otherwise, .count = n}));
  for (const auto& kind : b.characters.kinds()) lines.push_back(wording::chinese(output::character_finding(kind)));
  if (b.ids_not_digits.rows > 0) lines.push_back(wording::chinese(output::item_id_finding(b.ids_not_digits)));
  return lines;
}

void make(batch& b, drawing draw, items::item_row item, web::json_object& out) {
  output::made_row made = b.step.make(++b.rows, std::move(item));
  output::row_result& r = made.result;
  if (!r.failed() && draw != drawing::none) {
    output::attempt_row(r, [&] {
      if (draw == drawing::file) {
        output::write_image(*made.symbol, b.format, b.image, b.file);
      } else {
        // A label's code: drawn at a pixel a module, its size set by the sheet.
        output::image_options label;
        const std::int32_t side = made.symbol->矩阵().取宽度() + 2 * output::default_quiet_zone;
        label.size = {side, side};
        output::write_image(*made.symbol, output::image_format::svg, label, b.file);
      }
    });
  }
  out.add("row", static_cast<std::int64_t>(r.row))
      .add("line", static_cast<std::int64_t>(r.line))
      .add("keyword", made.item.keyword)
      .add("gid", made.item.gid);
  if (r.failed()) {
    out.add("ok", false).add("error", failure_text(b, r)).add("where", wording::chinese(r.where));
    return;
  }
  ++b.made;
  b.characters.add(r.row, r.characters);
  if (r.id_not_digits) b.ids_not_digits.add(r.row);
  if (draw == drawing::file) output::append_index_line(b.index, made.index());
  out.add("ok", true)
      .add("file", made.file)
      .add("level", r.level)
      .add("content", r.content)
      .add("version", static_cast<std::int64_t>(r.version))
      .add("copies", static_cast<std::int64_t>(r.copies))
      .add_json("warnings", words_json(made.warnings()))
      .add_json("caption",
                strings_json(output::caption_lines(b.caption, made.item.keyword, made.item.gid, made.item.caption)))
      .add("bytes", static_cast<std::int64_t>(draw == drawing::none ? 0 : b.file.size()));
}

}  // namespace

extern "C" {

// Opens the list (bytes, its file name for messages) for a batch into the
// host's search addresses. settings, one a line: format "png" or "svg",
// size and dpi as quorvane-cli's --size and --dpi take them, caption as
// --caption, columns a column choice ("keyword=A,gid=C") or "", the
// worksheet's name or "" for the first; a workbook's answer lists its
// "sheets" either way. {"ok":true,"format","columns":
// {"keyword","gid","level","caption"} (column indexes, -1 for none),
// "header":[cells],"described","rowCount" (-1 when unknown),"notices":[...]}
// or {"ok":false,"text"[,"columns":[the header's cells] when no column fits]}.
EMSCRIPTEN_KEEPALIVE const char* quorvane_batch_open(const char* bytes, std::int32_t length, const char* name,
                                                     std::int32_t name_length, const char* host,
                                                     std::int32_t host_length, std::int32_t https, std::int32_t escape,
                                                     const char* settings, std::int32_t settings_length) {
  current.reset();
  sheets.clear();
  const web::shop_host shop = web::read_shop_host(text_of(host, host_length), https != 0);
  if (!shop.parsed.地址) return refused("设置里的商店主机名不对：请在“设置…”中改正");
  // The settings: format, size, dpi, caption, columns and worksheet, one a line.
  std::vector<std::string> s;
  const std::string all = text_of(settings, settings_length);
  for (std::size_t start = 0; start <= all.size();) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    s.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  s.resize(6);
  // A workbook (a ZIP or an OLE2 file) lists its sheets.
  const std::string_view start(bytes, static_cast<std::size_t>(std::min(length, 4)));
  if (start.starts_with("PK") || start.starts_with("\xD0\xCF\x11\xE0"))
    sheets = items::item_reader::worksheets_in_memory(text_of(bytes, length), text_of(name, name_length));
  try {
    web::start_module();
    items::read_options options;
    options.columns = s[4];
    options.sheet = s[5];
    items::item_reader reader =
        items::item_reader::from_memory(text_of(bytes, length), text_of(name, name_length), options);
    const output::image_format format = s[0] == "svg" ? output::image_format::svg : output::image_format::png;
    const output::image_options image = web::picture_options(s[1], s[2]);
    output::check_options(format, image);
    current = std::make_unique<batch>(
        batch{.reader = std::move(reader),
              .step = output::row_step(*shop.parsed.地址, escape != 0, std::nullopt, output::extension_of(format)),
              .format = format,
              .image = image,
              .caption = output::caption_from_name(s[3]).value_or(output::caption_choice::both),
              .index = output::index_header()});
  } catch (const std::bad_alloc&) {
    return refused("内存不足：这台电脑上的浏览器装不下这个清单");
  } catch (const items::column_error& e) {
    return refused(web::list_refusal_text(e), strings_json(e.cells));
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
               .add_json("sheets", strings_json(sheets))
               .text();
  return answer.c_str();
}

// The next row, drawn as asked (0 not at all, 1 a file, 2 a label's code):
// {"row","line","keyword","gid","ok":true,"file","level","content",
// "version","warnings":[...],"caption":[lines],"bytes"} with the drawing at
// quorvane_batch_file(), or "ok":false with "error"; {"end":true,"rows",
// "made","notices","unreadLines","summary":[lines],"failed"} after the
// last; {"stop":true,"text"} when the list turns out unreadable.
EMSCRIPTEN_KEEPALIVE const char* quorvane_batch_next(std::int32_t draw) {
  if (!current) return refused("no list is open");
  batch& b = *current;
  try {
    std::optional<items::item_row> item = b.reader.next();
    if (!item) {
      std::vector<findings::finding> ending;
      // The page's first line says what was made and how many rows were
      // not; this line only adds the lines a quote left unread.
      if (b.rows > b.made && b.reader.unread_lines() > 0)
        ending.push_back({.what = findings::kind::rows_failed,
                          .row = b.rows,
                          .line = b.reader.unread_lines(),
                          .limit = b.rows,
                          .count = b.rows - b.made});
      std::vector<std::string> lines = summary_lines(b);
      for (const findings::finding& f : ending) lines.push_back(wording::chinese(f));
      answer = web::json_object()
                   .add("end", true)
                   .add("rows", static_cast<std::int64_t>(b.rows))
                   .add("made", static_cast<std::int64_t>(b.made))
                   .add_json("notices", words_json(b.reader.notices()))
                   .add("unreadLines", static_cast<std::int64_t>(b.reader.unread_lines()))
                   .add_json("summary", strings_json(lines))
                   .text();
      return answer.c_str();
    }
    web::json_object out;
    make(b, static_cast<drawing>(draw), std::move(*item), out);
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

// The last row's drawing, its length in quorvane_batch_next's "bytes".
EMSCRIPTEN_KEEPALIVE const std::uint8_t* quorvane_batch_file() { return current ? current->file.data() : nullptr; }

// index.csv of the files made so far, with its byte-order mark.
EMSCRIPTEN_KEEPALIVE const char* quorvane_batch_index() { return current ? current->index.c_str() : ""; }

EMSCRIPTEN_KEEPALIVE void quorvane_batch_close() { current.reset(); }

}  // extern "C"
