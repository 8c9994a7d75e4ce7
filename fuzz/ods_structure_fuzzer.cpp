// libFuzzer target for OpenDocument spreadsheets built to hurt, generated
// structurally as xlsx_structure builds workbooks: many tables, rows
// repeated millions of times, cells repeated and spanned across every
// column, document types with entities, tags and comments megabytes long,
// deep nesting, runs of spaces of any length, and fragments repeated into a
// content.xml of megabytes. libFuzzer's -rss_limit_mb, -malloc_limit_mb
// and -timeout (set for this target in CMakeLists.txt) make amplification
// and slow parsing findings.
//
// Input: a program of steps, each an opcode byte and its operands (see
// step below); the content.xml it builds is deflated into a spreadsheet,
// which is read with the real bounds. What must hold:
//  - reading ends, with rows or with an items::error, never another fault;
//  - a content.xml that declares a document type is refused for it;
//  - one without a document type, tags over the bound or nesting past it
//    is never refused for them;
//  - the rows of a table kept in memory in one pass are the rows read
//    again a row at a time, record for record, and the tables' names the
//    same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"
#include "step_program.h"
#include "workbook_archive.h"
#include "findings/finding.h"
#include "wording/say.h"
#include "items/bounded_xml.h"
#include "items/byte_source.h"
#include "items/error.h"
#include "items/item_reader.h"
#include "items/ods_content.h"
#include "items/ods_sheet.h"

// As in the XLSX targets: expat's salt fixed, so a run replays.
extern "C" void arc4random_buf(void* buffer, std::size_t size) noexcept { std::memset(buffer, 0x5A, size); }

namespace {

const std::string name = "h.ods";
constexpr std::size_t largest_content = std::size_t{2} << 20;
// Rows read of a list: a row repeated four billion times is a bound's
// business, not the harness's time.
constexpr std::size_t most_rows_read = 100'000;
// Records compared between the kept rows and those read again.
constexpr std::size_t most_compared = 5'000;
// Of them, read with every column, as the reader reads the first rows.
constexpr std::size_t first_rows = 8;

struct table {
  std::string name;
  std::string body;
};

struct spreadsheet {
  std::string head;  // before the document element: a document type
  std::vector<table> tables;
  std::size_t size = 0;
  std::size_t rows = 0;
  std::string last;  // the last piece appended, for repeats
  std::size_t longest_tag = 0;
  std::size_t depth = 0;
  bool raw = false;
  std::string sheet;  // asked for by name; empty for the first

  // False when content.xml has no room for the piece.
  bool append(const std::string& piece) {
    if (size + piece.size() > largest_content) return false;
    if (tables.empty()) tables.push_back({"Sheet1", ""});
    tables.back().body += piece;
    size += piece.size();
    if (&piece != &last) last = piece;
    return true;
  }
  void add_table(std::string table_name) {
    size += table_name.size() + 64;
    tables.push_back({std::move(table_name), ""});
  }
};

std::string text_cell(const std::string& text, const std::string& attributes = "") {
  return "<table:table-cell office:value-type=\"string\"" + attributes + "><text:p>" + text +
         "</text:p></table:table-cell>";
}

std::string number_cell(const std::string& value) {
  return "<table:table-cell office:value-type=\"float\" office:value=\"" + value + "\"><text:p>" + value +
         "</text:p></table:table-cell>";
}

const std::string header_row = "<table:table-row>" + text_cell("keyword") + text_cell("gid") + "</table:table-row>";

void step(fuzz::step_program& p, spreadsheet& s) {
  const std::uint8_t op = p.byte();
  const std::size_t n = p.byte();
  switch (op % 13) {
    case 0:  // a table of its own name, with a header
      if (s.tables.size() < 100'000) s.add_table(fuzz::xml_escaped(p.text(16)));
      s.append(header_row);
      break;
    case 1: {  // rows of items
      std::string piece;
      for (std::size_t i = 0; i < (n + 1) * 16; ++i) {
        ++s.rows;
        piece += "<table:table-row>" + text_cell("k" + std::to_string(s.rows)) +
                 number_cell(std::to_string(600'000'000'000 + s.rows)) + "</table:table-row>";
      }
      s.append(piece);
      break;
    }
    case 2: {  // a document type with an entity, and references to it
      const std::string value = fuzz::xml_escaped(p.text(64));
      s.head = "<!DOCTYPE x [<!ENTITY e \"" + value + "\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;\">]>";
      std::string refs;
      for (std::size_t i = 0; i < n * 8 + 1; ++i) refs += "&f;";
      s.append("<table:table-row>" + text_cell(refs) + "</table:table-row>");
      break;
    }
    case 3: {  // one long attribute
      const std::size_t length = (n + 1) * 8 * 1024;
      s.longest_tag = std::max(s.longest_tag, length);
      s.append("<table:table-row x=\"" + std::string(length, 'a') + "\"></table:table-row>");
      break;
    }
    case 4: {  // many tables
      for (std::size_t i = 0; i < (n + 1) * 16 && s.tables.size() < 100'000; ++i) {
        s.add_table("T" + std::to_string(s.tables.size()));
        if (n & 1) s.append(header_row);
      }
      break;
    }
    case 5: {  // deep nesting in a cell's paragraph
      const std::size_t depth = (n + 1) * 2;
      s.depth = std::max(s.depth, depth);
      std::string open, close;
      for (std::size_t i = 0; i < depth; ++i) {
        open += "<text:span>";
        close += "</text:span>";
      }
      s.append("<table:table-row><table:table-cell><text:p>" + open + "deep" + close +
               "</text:p></table:table-cell></table:table-row>");
      break;
    }
    case 6: {  // a long comment
      const std::size_t length = (n + 1) * 8 * 1024;
      s.longest_tag = std::max(s.longest_tag, length + 7);
      s.append("<!--" + std::string(length, 'c') + "-->");
      break;
    }
    case 7:  // a raw fragment (the dictionary's tokens land here)
      s.raw = true;
      s.append(std::string(p.text(128)));
      break;
    case 8:  // the last piece again, many times
      for (std::size_t i = 0; i < (n + 1) * 16 && !s.last.empty(); ++i) {
        if (!s.append(s.last)) break;
      }
      break;
    case 9:  // a long text run in a cell
      s.append("<table:table-row>" + text_cell(std::string((n + 1) * 8 * 1024, 't')) + "</table:table-row>");
      break;
    case 10: {  // a row repeated up to billions of times, empty or not
      const std::string times = std::to_string(std::uint64_t{1} << (n % 40));
      const std::string cells = (n & 0x80) ? "<table:table-cell table:number-columns-repeated=\"1024\"/>"
                                           : text_cell("r") + number_cell(std::to_string(n));
      s.append("<table:table-row table:number-rows-repeated=\"" + times + "\">" + cells + "</table:table-row>");
      break;
    }
    case 11: {  // cells repeated across columns and spanned
      const std::string times = std::to_string(std::uint64_t{1} << (n % 36));
      const std::string text = fuzz::xml_escaped(p.text(16));
      s.append("<table:table-row>" + text_cell(text, " table:number-columns-repeated=\"" + times + "\"") +
               text_cell(text, " table:number-columns-spanned=\"" + times + "\"") +
               "<table:covered-table-cell table:number-columns-repeated=\"" + times + "\"/>" + number_cell("7") +
               "</table:table-row>");
      break;
    }
    default: {  // runs of spaces, tabs and breaks, a note, an error value
      const std::string spaces = std::to_string(std::uint64_t{1} << (n % 40));
      s.append("<table:table-row><table:table-cell><text:p>a<text:s text:c=\"" + spaces +
               "\"/>b<text:tab/><text:line-break/></text:p><text:p>c</text:p></table:table-cell>"
               "<table:table-cell table:formula=\"of:=1/0\"><office:annotation><text:p>note</text:p>"
               "</office:annotation><text:p>#DIV/0!</text:p></table:table-cell></table:table-row>");
      if ((n & 3) == 3 && !s.tables.empty()) s.sheet = s.tables[n % s.tables.size()].name;
      break;
    }
  }
}

std::string content_of(const spreadsheet& s) {
  std::string content =
      s.head +
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>";
  for (const table& t : s.tables) content += "<table:table table:name=\"" + t.name + "\">" + t.body + "</table:table>";
  return content + "</office:spreadsheet></office:body></office:document-content>";
}

// A record's fault in words: two records fail alike when they read alike.
std::string fault_text(const std::optional<findings::finding>& fault) {
  return fault ? wording::english(*fault) : std::string();
}

bool same(const items::raw_record& a, const items::raw_record& b) {
  if (a.source != b.source || a.width != b.width || a.blank != b.blank || fault_text(a.fault) != fault_text(b.fault) ||
      a.fields.size() != b.fields.size())
    return false;
  for (std::size_t i = 0; i < a.fields.size(); ++i) {
    const items::raw_field &x = a.fields[i], &y = b.fields[i];
    if (x.text != y.text || x.too_long != y.too_long || x.error_value != y.error_value) return false;
  }
  return true;
}

// The table'th table kept in one pass and read again a row at a time, a
// record of each at once (a record of every column can take a megabyte).
void compare_kept(const std::string& content, std::size_t table) {
  const items::limits bounds;
  const items::xml_bounds xml{bounds.input_bytes, bounds.xml_tag_bytes};
  // As the reader looks: every column of the first rows, for the header,
  // then the columns it uses.
  items::column_filter scan;
  scan.caps = {bounds.field_bytes, bounds.field_bytes, bounds.field_bytes};
  scan.other_cap = 256;
  items::column_filter used;
  used.caps = {0, bounds.field_bytes};
  items::byte_source kept_source = items::byte_source::from_memory(content, name, bounds.input_bytes);
  std::optional<items::ods_content> kept;
  try {
    kept.emplace(
        kept_source, [&](std::size_t index, const std::string&) { return index == table; }, 0, bounds.field_bytes, xml,
        name, bounds.input_bytes / 8);
  } catch (const items::error&) {
    return;  // the reader's refusal, checked above
  }
  const std::unique_ptr<items::record_source> rows = kept->rows(table, true);
  if (!rows) return;  // past the budget: read again by the reader itself
  items::byte_source again_source = items::byte_source::from_memory(content, name, bounds.input_bytes);
  items::ods_sheet again(again_source, table, bounds.field_bytes, xml, name);
  try {
    for (std::size_t i = 0; i < most_compared; ++i) {
      const items::column_filter& keep = i < first_rows ? scan : used;
      const std::optional<items::raw_record> k = rows->next(keep);
      const std::optional<items::raw_record> a = again.next(keep);
      if (k.has_value() != a.has_value())
        fuzz::violated(k ? "a kept row was not there when read again" : "a row read again was not kept",
                       std::to_string(i));
      if (!k) {
        if (again.table_names() != kept->table_names()) fuzz::violated("the tables' names differ");
        return;
      }
      if (!same(*k, *a)) fuzz::violated("a kept row differs from the row read again", "record " + std::to_string(i));
    }
  } catch (const items::error& e) {
    fuzz::violated("read again, a part read whole fails", wording::english(e.found()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::step_program p(std::string_view(reinterpret_cast<const char*>(data), size));
  spreadsheet s;
  while (!p.done()) step(p, s);
  const std::string content = content_of(s);
  const std::string zip =
      fuzz::zip_of({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}}, true);

  items::read_options options;  // the real bounds
  options.sheet = s.sheet;
  std::string error;
  std::optional<findings::kind> refused;
  try {
    items::item_reader reader = items::item_reader::from_memory(zip, name, options);
    for (std::size_t n = 0; n < most_rows_read && reader.next(); ++n) {
    }
  } catch (const items::error& e) {
    error = wording::english(e.found());
    refused = e.found().what;
  }
  using findings::kind;
  if (!s.head.empty() && refused != kind::workbook_document_type)
    fuzz::violated("content with a document type was not refused for it", fuzz::printable(error));
  const bool within_bounds = s.head.empty() && !s.raw && s.longest_tag < options.limits.xml_tag_bytes / 2 &&
                             s.depth + 8 < static_cast<std::size_t>(items::bounded_xml::most_depth);
  const bool bound_error = refused == kind::workbook_document_type || refused == kind::workbook_xml_token ||
                           refused == kind::workbook_xml_depth;
  if (within_bounds && bound_error) fuzz::violated("a spreadsheet within the XML bounds was refused for one", error);
  if (s.head.empty() && !s.tables.empty()) compare_kept(content, s.tables.size() - 1 - size % s.tables.size());
  // QUORVANE_FUZZ_REPORT set, with -runs=0 over a corpus: what each input
  // built, to see how far the corpus reaches.
  static const bool report = std::getenv("QUORVANE_FUZZ_REPORT") != nullptr;
  if (report)
    std::fprintf(stderr, "spreadsheet: %zu bytes, content.xml %zu, %zu tables; document type: %s; %s\n", zip.size(),
                 content.size(), s.tables.size(), s.head.empty() ? "no" : "yes",
                 error.empty() ? "read" : error.substr(0, 80).c_str());
  return 0;
}
