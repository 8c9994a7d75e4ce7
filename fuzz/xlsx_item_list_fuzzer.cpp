// libFuzzer target for XLSX item lists, read as a batch reads them: the
// zip archive (libzip), the workbook's parts (pugixml), and the shared
// strings and the sheet (expat, streamed), with the column choice, the
// sheet choice and the bounds, small ones included.
//
// Mutating a whole workbook would mostly break its zip checksums and test
// libzip's refusal of them, so the harness builds the workbook itself, with
// libzip, from parts taken from the input, stored or deflated: the fuzzed
// bytes reach the XML parsers behind a valid archive. Now and then the
// archive is then cut short or has a byte changed, for the errors of a
// workbook damaged while it is read. Besides what holds for any list
// (item_lists.h):
//  - a file and the same bytes in memory read alike;
//  - records written as a sheet, each cell as a shared string, an inline
//    string, rich text with a phonetic guide or a formula's string value,
//    read back as equal rows, or fail with the error a bound calls for.
//
// Input: two flag bytes, then the body.
//  - the first byte: the bounds and the source (item_lists.h, setting_from);
//  - the second byte, bit 0 clear: the body is parts cut at NUL bytes: the
//    sheet, the shared strings (none without a NUL), the workbook and its
//    relationships (the harness's own when missing or empty). Bit 1
//    deflates them; bit 2 damages the archive at a place named by the
//    body's first two bytes; bits 3-5 the column choice (item_lists.h,
//    columns_from); bits 6-7 the sheet asked for;
//  - bit 0 set: the body is records, cut at 0x1E into records and at 0x1F
//    into fields (bytes that XML cannot hold become '?'), written under a
//    header row (bit 5: Chinese names; bits 3-4 turn the roles' columns).
//    Bit 1 deflates; bit 2 leaves out the cells' and rows' references; bit
//    6 shifts the kinds of cell; bit 7 puts a hidden sheet and a chart
//    sheet before the one read.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness.h"
#include "workbook_archive.h"
#include "item_lists.h"
#include "items/error.h"
#include "wording/say.h"
#include "items/column_names.h"

// expat salts its hash tables with bytes from arc4random_buf. Salted anew
// in every process, its comparisons give libFuzzer other values to mutate
// with, and a run from a seed would not replay; here the salt is fixed.
extern "C" void arc4random_buf(void* buffer, std::size_t size) noexcept { std::memset(buffer, 0x5A, size); }

namespace {

const std::string list_name = "items.xlsx";
constexpr std::string_view main_namespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

using fuzz::entries;
using fuzz::zip_of;

struct sheet_link {
  std::string name;
  std::string type;    // "worksheet" or "chartsheet"
  std::string target;  // relative to xl/
  bool hidden = false;
};

std::string workbook_xml(const std::vector<sheet_link>& sheets) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<workbook xmlns=\"" +
                    std::string(main_namespace) + "\" xmlns:r=\"" + std::string(relationships) + "\"><sheets>";
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    xml += "<sheet name=\"" + sheets[i].name + "\" sheetId=\"" + std::to_string(i + 1) + "\"" +
           (sheets[i].hidden ? " state=\"hidden\"" : "") + " r:id=\"rId" + std::to_string(i + 1) + "\"/>";
  }
  return xml + "</sheets></workbook>";
}

std::string relationships_xml(const std::vector<sheet_link>& sheets, bool shared_strings) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    xml += "<Relationship Id=\"rId" + std::to_string(i + 1) + "\" Type=\"" + std::string(relationships) + "/" +
           sheets[i].type + "\" Target=\"" + sheets[i].target + "\"/>";
  }
  if (shared_strings)
    xml += "<Relationship Id=\"rIdS\" Type=\"" + std::string(relationships) +
           "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
  return xml + "</Relationships>";
}

// A workbook with its content types, list of sheets and their links, and
// more parts.
entries workbook_parts(std::string book, std::string links, entries more) {
  entries parts{{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
                {"xl/workbook.xml", std::move(book)},
                {"xl/_rels/workbook.xml.rels", std::move(links)}};
  for (auto& part : more) parts.push_back(std::move(part));
  return parts;
}

void read_parts(const fuzz::flagged_input& in) {
  fuzz::list_setting setting = fuzz::setting_from(in.a);
  std::string_view body = in.body;
  std::size_t damage = 0;
  const bool damaged = (in.b & 0x04) != 0 && body.size() >= 2;
  if (damaged) {
    damage = static_cast<unsigned char>(body[0]) | static_cast<std::size_t>(static_cast<unsigned char>(body[1])) << 8;
    body.remove_prefix(2);
  }
  setting.options.columns = fuzz::columns_from(static_cast<std::uint8_t>(in.b >> 3), body);
  static constexpr std::array<std::string_view, 4> sheet_names{"", "Sheet1", " sheet1 ", "图表"};
  setting.options.sheet = sheet_names[in.b >> 6 & 3];

  const std::vector<std::string_view> given = fuzz::split(body, '\0');
  const auto part = [&](std::size_t i) { return i < given.size() ? given[i] : std::string_view(); };
  const std::vector<sheet_link> sheets{{"Sheet1", "worksheet", "worksheets/sheet1.xml", false},
                                       {"图表", "chartsheet", "chartsheets/sheet1.xml", false}};
  const bool shared_strings = given.size() > 1;
  entries more{{"xl/worksheets/sheet1.xml", std::string(part(0))}};
  if (shared_strings) more.emplace_back("xl/sharedStrings.xml", std::string(part(1)));
  std::string zip =
      zip_of(workbook_parts(part(2).empty() ? workbook_xml(sheets) : std::string(part(2)),
                            part(3).empty() ? relationships_xml(sheets, shared_strings) : std::string(part(3)),
                            std::move(more)),
             (in.b & 0x02) != 0);
  if (damaged) {
    // Cut short at the place, or one byte changed there.
    const std::size_t at = (damage >> 1) % zip.size();
    if ((damage & 1) != 0) {
      zip.resize(at);
    } else {
      zip[at] = static_cast<char>(zip[at] ^ 0x5A);
    }
  }
  fuzz::read_list_both_ways(zip, list_name, setting);
}

// The field as XML can hold it: valid UTF-8 without the control
// characters and noncharacters that XML 1.0 leaves out ('?' instead).
std::string xml_text(std::string_view field) {
  std::string out;
  while (!field.empty()) {
    const std::size_t n = fuzz::utf8_character(field);
    const std::string_view c = field.substr(0, n == 0 ? 1 : n);
    const auto b = static_cast<unsigned char>(c[0]);
    const bool control = n == 1 && b < 0x20 && b != '\t' && b != '\n' && b != '\r';
    if (n == 0 || control || c == "\xEF\xBF\xBE" || c == "\xEF\xBF\xBF") {
      out += '?';
    } else {
      out += c;
    }
    field.remove_prefix(c.size());
  }
  return out;
}

// Escaped for element content; a CR as a reference, which the parser
// keeps, where a plain one would become a line feed.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\r': out += "&#13;"; break;
      default: out += c;
    }
  }
  return out;
}

// A string item's content (<si> or <is>): plain, or cut into two runs
// with a phonetic guide, which the reader leaves out.
std::string string_item(std::string_view text, bool rich) {
  if (!rich || text.empty()) return "<t xml:space=\"preserve\">" + escaped(text) + "</t>";
  std::size_t cut = text.size() / 2;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "<r><t xml:space=\"preserve\">" + escaped(text.substr(0, cut)) +
         "</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">" + escaped(text.substr(cut)) +
         "</t></r><rPh sb=\"0\" eb=\"1\"><t>ふりがな</t></rPh>";
}

class sheet_writer {
 public:
  explicit sheet_writer(bool references, unsigned shift) : references_(references), shift_(shift) {}

  void row(const fuzz::record& cells, std::size_t number) {
    sheet_ += references_ ? "<row r=\"" + std::to_string(number) + "\">" : std::string("<row>");
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const std::string_view text = cells[column];
      const std::string reference =
          references_ ? " r=\"" + items::column_letters(column) + std::to_string(number) + "\"" : std::string();
      if (text.empty()) {
        // A styled empty cell; with references an empty cell is left out.
        if (!references_) sheet_ += "<c s=\"1\"/>";
        continue;
      }
      switch ((number + column + shift_) % 5) {
        case 0:
        case 1:
          sheet_ += "<c" + reference + " t=\"s\"><v>" + std::to_string(strings_.size()) + "</v></c>";
          strings_.push_back("<si>" + string_item(text, (number + column + shift_) % 5 == 1) + "</si>");
          break;
        case 2: sheet_ += "<c" + reference + " t=\"inlineStr\"><is>" + string_item(text, false) + "</is></c>"; break;
        case 3: sheet_ += "<c" + reference + " t=\"inlineStr\"><is>" + string_item(text, true) + "</is></c>"; break;
        default: sheet_ += "<c" + reference + " t=\"str\"><f>TRIM(A1)</f><v>" + escaped(text) + "</v></c>"; break;
      }
    }
    sheet_ += "</row>";
  }

  std::string sheet() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"" +
           std::string(main_namespace) + "\"><sheetData>" + sheet_ + "</sheetData></worksheet>";
  }
  std::string shared_strings() const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst xmlns=\"" +
                      std::string(main_namespace) + "\" count=\"" + std::to_string(strings_.size()) + "\">";
    for (const std::string& s : strings_) xml += s;
    return xml + "</sst>";
  }

 private:
  bool references_;
  unsigned shift_;
  std::string sheet_;
  std::vector<std::string> strings_;
};

void round_trip(const fuzz::flagged_input& in) {
  fuzz::list_setting setting = fuzz::setting_from(in.a);
  fuzz::fit_header_names(setting.options);
  // A workbook is refused from a pipe, as the parts show.
  if (setting.source == fuzz::list_source::pipe) setting.source = fuzz::list_source::file;
  fuzz::written_list list;
  list.records = fuzz::records_from(in.body);
  for (fuzz::record& r : list.records) {
    for (std::string& f : r) f = xml_text(f);
  }
  std::size_t width = 0;
  for (const fuzz::record& r : list.records) width = std::max(width, r.size());
  list.role_columns = fuzz::role_columns(in.b >> 3 & 3);
  const fuzz::record header = fuzz::header_row(width, list.role_columns, (in.b & 0x20) != 0);
  list.keyword_header = header[list.role_columns[0]];
  list.gid_header = header[list.role_columns[1]];

  sheet_writer writer((in.b & 0x04) == 0, (in.b & 0x40) != 0 ? 2 : 0);
  writer.row(header, 1);
  for (std::size_t i = 0; i < list.records.size(); ++i) {
    list.sources.push_back(i + 2);
    writer.row(list.records[i], i + 2);
  }
  std::vector<sheet_link> sheets{{"Sheet1", "worksheet", "worksheets/sheet1.xml", false}};
  entries more;
  if ((in.b & 0x80) != 0) {
    sheets.insert(sheets.begin(), {{"图表", "chartsheet", "chartsheets/sheet1.xml", false},
                                   {"hidden", "worksheet", "worksheets/sheet2.xml", true}});
    more.emplace_back("xl/worksheets/sheet2.xml", "<worksheet/>");
  }
  const std::string sheet = writer.sheet();
  const std::string strings = writer.shared_strings();
  more.emplace_back("xl/worksheets/sheet1.xml", sheet);
  more.emplace_back("xl/sharedStrings.xml", strings);
  const std::string zip = zip_of(workbook_parts(workbook_xml(sheets), relationships_xml(sheets, true), std::move(more)),
                                 (in.b & 0x02) != 0);

  const std::uint64_t limit = setting.options.limits.input_bytes;
  std::vector<std::string> bound_errors;
  if (zip.size() > limit)
    bound_errors.push_back(wording::english(items::bound_finding(findings::kind::list_too_large, list_name, limit)));
  if (strings.size() > limit || sheet.size() > limit - strings.size())
    bound_errors.push_back(
        wording::english(items::bound_finding(findings::kind::list_unpacks_too_large, list_name, limit)));
  const fuzz::list_reading read = fuzz::read_list(zip, list_name, setting, true);
  fuzz::check_round_trip(read, list, setting.options, list_name, bound_errors);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run_list_input(data, size, round_trip, read_parts);
  return 0;
}
