// The same fifty items, saved the ways sellers save them, read alike: CSV
// in UTF-8, with a byte-order mark and CR LF, in GB18030 as Excel on
// Chinese Windows saves it, Excel's "Unicode Text" (UTF-16, tabs), tab- and
// semicolon-separated text, XLSX made by hand and by openpyxl, Excel
// 97-2003 workbooks (.xls) and OpenDocument spreadsheets (.ods).

#include <gtest/gtest.h>

#include "item_files.h"

namespace {

struct saved_list {
  const char* name;
  std::string bytes;
  std::vector<std::string> notices;
};

void expect_fifty(const saved_list& list, const std::string& path) {
  items::item_reader reader = items::item_reader::open_file(path);
  EXPECT_EQ(said(reader.notices()), list.notices) << list.name;
  // A workbook's sheet is parsed once, as it is read: its rows are not
  // known beforehand.
  const bool workbook = reader.format() != items::list_format::csv;
  EXPECT_EQ(reader.row_count(), workbook ? std::nullopt : std::optional<std::uint64_t>(50)) << list.name;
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
      {"unicode.txt",
       to_utf16(fifty_items_csv("\r\n", '\t')),
       {"read as UTF-16 (Excel's \"Unicode Text\")", "fields separated by tabs"}},
      {"unicode-be.txt", to_utf16(fifty_items_csv("\n"), true), {"read as UTF-16 (Excel's \"Unicode Text\")"}},
      {"tabs.txt", fifty_items_csv("\n", '\t'), {"fields separated by tabs"}},
      {"semicolons.csv",
       to_gb18030(fifty_items_csv("\r\n", ';')),
       {"fields separated by semicolons", "read as GB18030"}},
      {"handmade.xlsx", handmade_workbook(), {"skipped the title row above the header"}},
      {"openpyxl.xlsx", openpyxl_workbook(dir), {"read the sheet \"商品\""}},
      {"xlwt.xls", xlwt_workbook(dir), {"read the sheet \"商品\""}},
      {"libreoffice.ods", fifty_items_ods(), {"read the sheet \"商品\""}},
  };
  for (const saved_list& list : lists) {
    write_file(dir / list.name, list.bytes);
    expect_fifty(list, dir / list.name);
  }
}

TEST(SameItems, TheColumnsFoundAreNamed) {
  items::item_reader csv = items::item_reader::from_memory(fifty_items_csv("\n"), "items.csv");
  EXPECT_EQ(csv.columns().describe(),
            "keyword: A (关键词), item ID: B (宝贝ID), level: D (容错等级), caption: E (标题)");
  items::item_reader sheet = items::item_reader::from_memory(handmade_workbook(), "items.xlsx");
  EXPECT_EQ(sheet.format(), items::list_format::xlsx);
  EXPECT_EQ(sheet.columns().describe(),
            "keyword: A (关键词), item ID: B (宝贝ID), level: E (容错等级), caption: F (标题)");
  const std::optional<items::item_row> first = sheet.next();
  ASSERT_TRUE(first);
  EXPECT_EQ(said(items::where(*first)), "row 1 (sheet row 3)");
}

}  // namespace
