// The same fifty items, saved the ways sellers save them, read alike: CSV
// in UTF-8, with a byte-order mark and CR LF, in GB18030 as Excel on
// Chinese Windows saves it, and XLSX made by hand and by openpyxl.

#include <gtest/gtest.h>

#include <cstdlib>

#include "item_files.h"

namespace {

std::string xml(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A workbook as Excel writes one, with more of the forms a reader meets:
// a title row merged across the sheet above the header, a header cell
// merged over an empty column, shared strings with phonetic guides and
// rich text runs, inline strings, IDs stored as numbers (one in the
// exponent form), cells without a reference, and a namespace prefix.
std::string handmade_workbook() {
  std::vector<std::string> strings;
  auto shared = [&](const std::string& si_content) {
    strings.push_back(si_content);
    return std::to_string(strings.size() - 1);
  };
  auto s_cell = [&](const std::string& ref, const std::string& text) {
    return "<x:c r=\"" + ref + "\" t=\"s\"><x:v>" + shared("<t xml:space=\"preserve\">" + xml(text) + "</t>") +
           "</x:v></x:c>";
  };
  auto inline_cell = [](const std::string& ref, const std::string& text) {
    return "<x:c" + (ref.empty() ? std::string() : " r=\"" + ref + "\"") +
           " t=\"inlineStr\"><x:is><x:t xml:space=\"preserve\">" + xml(text) + "</x:t></x:is></x:c>";
  };
  std::string rows = "<x:row r=\"1\">" + s_cell("A1", "2024 商品清单") + "</x:row>";
  rows += "<x:row r=\"2\">" + s_cell("A2", "关键词") + inline_cell("B2", "宝贝ID") + s_cell("C2", "价格") +
          inline_cell("E2", " 容错等级 ") +
          "<x:c r=\"F2\" t=\"s\"><x:v>" + shared("<t>标题</t><rPh sb=\"0\" eb=\"2\"><t>biaoti</t></rPh>") +
          "</x:v></x:c></x:row>";
  std::size_t n = 2;
  for (const sample_item& s : fifty_items()) {
    const std::string r = std::to_string(++n);
    const bool odd = n % 2 == 1;
    rows += "<x:row r=\"" + r + "\">";
    if (odd) {
      // Rich text: the keyword in two runs.
      std::size_t cut = 1;
      while (cut < s.keyword.size() && (static_cast<unsigned char>(s.keyword[cut]) & 0xC0) == 0x80) ++cut;
      const std::string head = s.keyword.substr(0, cut);
      const std::string tail = s.keyword.substr(cut);
      rows += "<x:c t=\"s\"><x:v>" +
              shared("<r><t xml:space=\"preserve\">" + xml(head) + "</t></r><r><rPr><b/></rPr><t "
                     "xml:space=\"preserve\">" + xml(tail) + "</t></r>") +
              "</x:v></x:c>";
    } else {
      rows += inline_cell("A" + r, s.keyword);
    }
    const std::string b = odd ? "" : " r=\"B" + r + "\"";
    if (s.numeric_gid) {
      const std::string stored = odd ? s.gid.substr(0, 1) + "." + s.gid.substr(1) + "E+" + std::to_string(s.gid.size() - 1)
                                     : s.gid;
      rows += "<x:c" + b + " s=\"1\"><x:v>" + stored + "</x:v></x:c>";
    } else {
      rows += "<x:c" + b + " t=\"s\"><x:v>" + shared("<t>" + xml(s.gid) + "</t>") + "</x:v></x:c>";
    }
    rows += "<x:c r=\"C" + r + "\"><x:v>" + s.price + "</x:v></x:c>";
    rows += "<x:c r=\"D" + r + "\" s=\"2\"/>";
    if (!s.level.empty()) rows += inline_cell("E" + r, s.level);
    if (!s.caption.empty()) rows += s_cell("F" + r, s.caption);
    rows += "</x:row>";
  }
  // A formatted but empty row at the end, as Excel leaves them.
  rows += "<x:row r=\"" + std::to_string(n + 1) + "\"><x:c r=\"A" + std::to_string(n + 1) + "\" s=\"3\"/></x:row>";
  const std::string sheet =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:dimension "
      "ref=\"A1:F53\"/><x:sheetData>" +
      rows +
      "</x:sheetData><x:mergeCells count=\"2\"><x:mergeCell ref=\"A1:F1\"/><x:mergeCell "
      "ref=\"C2:D2\"/></x:mergeCells></x:worksheet>";
  return make_xlsx({{"Sheet1", sheet}}, strings);
}

std::string openpyxl_workbook(const scratch& dir) {
  write_file(dir / "source.csv", fifty_items_csv("\n"));
  const std::string command = std::string(QUORVANE_PYTHON) + " " + QUORVANE_MAKE_WORKBOOK + " " + (dir / "source.csv") +
                              " " + (dir / "made.xlsx");
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openpyxl could not make the workbook");
  return read_file(dir / "made.xlsx");
}

struct saved_list {
  const char* name;
  std::string bytes;
  std::vector<std::string> notices;
};

void expect_fifty(const saved_list& list, const std::string& path) {
  items::item_reader reader = items::item_reader::open_file(path);
  EXPECT_EQ(reader.notices(), list.notices) << list.name;
  EXPECT_EQ(reader.row_count(), 50u) << list.name;
  const std::vector<items::item_row> rows = read_all(reader);
  EXPECT_EQ(views(rows), views(fifty_item_rows())) << list.name;
  EXPECT_EQ(reader.unread_lines(), 0u);
}

TEST(SameItems, EveryFormatGivesTheSameFiftyRows) {
  const scratch dir;
  const std::vector<saved_list> lists{
      {"utf8.csv", fifty_items_csv("\n"), {}},
      {"utf8-bom-crlf.csv", "\xEF\xBB\xBF" + fifty_items_csv("\r\n"), {}},
      {"gb18030.csv", to_gb18030(fifty_items_csv("\r\n")), {"read as GB18030"}},
      {"handmade.xlsx", handmade_workbook(), {"skipped the title row above the header"}},
      {"openpyxl.xlsx", openpyxl_workbook(dir), {"read the sheet \"商品\""}},
  };
  for (const saved_list& list : lists) {
    write_file(dir / list.name, list.bytes);
    expect_fifty(list, dir / list.name);
  }
}

TEST(SameItems, TheColumnsFoundAreNamed) {
  items::item_reader csv = items::item_reader::from_memory(fifty_items_csv("\n"), "items.csv");
  EXPECT_EQ(csv.columns().describe(), "keyword: A (关键词), item ID: B (宝贝ID), level: D (容错等级), caption: E (标题)");
  items::item_reader sheet = items::item_reader::from_memory(handmade_workbook(), "items.xlsx");
  EXPECT_EQ(sheet.format(), items::list_format::xlsx);
  EXPECT_EQ(sheet.columns().describe(),
            "keyword: A (关键词), item ID: B (宝贝ID), level: E (容错等级), caption: F (标题)");
  const std::optional<items::item_row> first = sheet.next();
  ASSERT_TRUE(first);
  EXPECT_EQ(items::where(*first), "row 1 (sheet row 3)");
}

}  // namespace
