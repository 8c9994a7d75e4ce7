// Excel 97-2003 workbooks (.xls) and OpenDocument spreadsheets (.ods) read
// as XLSX workbooks are: the sheet chosen by name, a shop export's header,
// damaged IDs refused, the bounds held, damage named.

#include <gtest/gtest.h>

#include "item_files.h"

namespace {

TEST(Ods, AShopExportsSheetChosenByName) {
  const std::string book =
      make_ods({{"说明", ods_row({"见下一页"})},
                {"商品", ods_row({"商品名称", "商品ID", "价格"}) + ods_row({"雨靴", "6.00123E+11", "9"}) +
                             ods_row({"靴子", "600123456789", "9"}, " table:number-rows-repeated=\"2\"")}});
  // The first sheet holds a note: the message names the one with items.
  EXPECT_EQ(
      error_of([&] { items::item_reader::from_memory(book, "shop.ods"); }),
      "shop.ods: the first sheet, \"说明\", has no header with a keyword and an item ID column (found: 见下一页); "
      "the sheet \"商品\" has one: choose it with --worksheet \"商品\"");
  items::read_options o;
  o.sheet = "商品";
  items::item_reader r = items::item_reader::from_memory(book, "shop.ods", o);
  EXPECT_EQ(r.format(), items::list_format::ods);
  EXPECT_TRUE(r.columns().shop_export);
  const std::vector<items::item_row> rows = read_all(r);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(said(items::where(rows[0])) + ": " + said(rows[0].fault),
            "row 1 (sheet row 2): column B (商品ID): 6.00123E+11 is an ID that Excel shortened to a number in "
            "scientific notation, its last digits lost; format the column as Text and enter the IDs again");
  // A row repeated is given as often as it repeats, each where it is.
  EXPECT_EQ(said(items::where(rows[2])), "row 3 (sheet row 4)");
  EXPECT_EQ(rows[2].gid, "600123456789");
  o.sheet = "价格";
  EXPECT_EQ(error_of([&] { items::item_reader::from_memory(book, "shop.ods", o); }),
            "shop.ods has no sheet named \"价格\"; its sheets are \"说明\", \"商品\"");
}

TEST(Ods, BoundsHoldAndDamageIsNamed) {
  // A row repeated without end counts against the rows a list may have,
  // and is refused as soon as the rows pass it.
  const std::string endless = make_ods(
      {{"S", ods_row({"关键词", "宝贝ID"}) + ods_row({"雨靴", "1"}, " table:number-rows-repeated=\"4000000000\"")}});
  items::read_options r;
  r.limits.rows = 1000;
  EXPECT_EQ(error_of([&] { read_all(endless, r, "endless.ods"); }),
            "endless.ods has more than 1,000 rows, the most this tool reads from one item list; split it into smaller "
            "lists");
  // Cells repeated past a sheet's last column stop there.
  const std::vector<items::item_row> wide =
      read_all(make_ods({{"S", ods_row({"关键词", "宝贝ID"}) +
                                   "<table:table-row><table:table-cell office:value-type=\"string\" "
                                   "table:number-columns-repeated=\"99999999\"><text:p>7</text:p></table:table-cell>"
                                   "</table:table-row>"}}),
               {}, "wide.ods");
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_EQ(wide[0].keyword, "7");
  EXPECT_EQ(wide[0].gid, "7");
  // A cell longer than any code is marked so.
  items::read_options f;
  f.limits.field_bytes = 10;
  EXPECT_EQ(
      first_fault(read_all(make_ods({{"S", ods_row({"关键词", "宝贝ID"}) + ods_row({std::string(50, 'k'), "1"})}}), f,
                           "long.ods")),
      "row 1 (sheet row 2): column A (关键词): longer than 10 bytes, more than any QR code holds");
  EXPECT_EQ(error_of([] {
              items::item_reader::from_memory(make_zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                                        {"content.xml", "<table:table"}}),
                                              "bad.ods");
            }),
            "bad.ods is damaged: its part content.xml is not valid XML (line 1: unclosed token)");
}

// content.xml is read once, its rows kept in memory up to a share of the
// input budget; a spreadsheet larger than that share is read again, a row
// at a time. Either way the same sheet, rows, notices and messages.
TEST(Ods, ASpreadsheetTooLargeToKeepReadsTheSame) {
  std::string items = ods_row({"关键词", "宝贝ID"});
  for (int i = 1; i <= 200; ++i) items += ods_row({"雨靴" + std::to_string(i), std::to_string(600123456000 + i)});
  items += ods_row({"靴子", "600123456999"}, " table:number-rows-repeated=\"3\"");
  const std::string note = ods_row({"见下一页"});
  const std::string items_first = make_ods({{"商品", items}, {"说明", note}});
  const std::string note_first = make_ods({{"说明", note}, {"Items", items}});
  struct read_case {
    const char* what;
    const std::string& book;
    const char* sheet;
    std::string outcome;
  };
  const std::vector<read_case> cases{
      {"the first table", items_first, "",
       "read the sheet \"商品\"; 203 rows, the last row 203 (sheet row 204) 600123456999"},
      {"a table by name", items_first, "商品", "203 rows, the last row 203 (sheet row 204) 600123456999"},
      {"a table by its name in other case", note_first, "items",
       "203 rows, the last row 203 (sheet row 204) 600123456999"},
      {"a first table without a header", note_first, "",
       "shop.ods: the first sheet, \"说明\", has no header with a keyword and an item ID column (found: 见下一页); the "
       "sheet \"Items\" has one: choose it with --worksheet \"Items\""},
      {"no such table", note_first, "价格", "shop.ods has no sheet named \"价格\"; its sheets are \"说明\", \"Items\""},
  };
  const auto outcome = [](const std::string& book, const items::read_options& o) {
    std::string text;
    const std::string error = error_of([&] {
      items::item_reader reader = items::item_reader::from_memory(book, "shop.ods", o);
      for (const findings::finding& n : reader.notices()) text += said(n) + "; ";
      const std::vector<items::item_row> rows = read_all(reader);
      text +=
          std::to_string(rows.size()) + " rows, the last " + said(items::where(rows.back())) + " " + rows.back().gid;
    });
    return error == "(no error)" ? text : error;
  };
  for (const read_case& c : cases) {
    items::read_options kept;
    kept.sheet = c.sheet;
    items::read_options again = kept;
    again.limits.input_bytes = 64 << 10;  // content.xml fits, its rows do not fit an eighth
    EXPECT_EQ(outcome(c.book, kept), c.outcome) << c.what;
    EXPECT_EQ(outcome(c.book, again), c.outcome) << c.what << ", read again";
  }
}

// libfreexl makes room for every cell a sheet says it has: a small file
// saying 65,536 rows by 256 columns is refused before that.
TEST(Xls, ASheetLaidOutLargerThanTheBoundIsRefusedBeforeItIsRead) {
  const scratch dir;
  std::string book = make_xls(dir, {{"关键词", "宝贝ID"}, {"雨靴", "1"}});
  const std::string dimensions("\x00\x02\x0E\x00", 4);  // the record's type and length
  std::size_t patched = 0;
  for (std::size_t at = book.find(dimensions); at != std::string::npos; at = book.find(dimensions, at + 1)) {
    book.replace(at + 8, 4, std::string("\x00\x00\x01\x00", 4));  // rows: 65,536
    book.replace(at + 14, 2, std::string("\x00\x01", 2));         // columns: 256
    ++patched;
  }
  ASSERT_EQ(patched, 1u);
  EXPECT_EQ(error_of([&] { items::item_reader::from_memory(book, "wide.xls"); }),
            "wide.xls: its sheet \"Sheet1\" is laid out as 65,536 rows by 256 columns, more cells than this tool reads "
            "from an Excel 97-2003 workbook (2,000,000); save it as .xlsx or CSV");
}

TEST(Xls, ASheetByNameTheColumnsChosenAndItsSheetsListed) {
  const scratch dir;
  const std::string book = xlwt_workbook(dir);
  items::read_options o;
  o.sheet = "其他";
  const std::vector<items::item_row> rows = read_all(book, o, "old.xls");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].keyword, "not");
  EXPECT_EQ(rows[0].gid, "these");
  EXPECT_EQ(said(items::where(rows[0])), "row 1 (sheet row 1)");
  write_file(dir / "old.xls", book);
  EXPECT_EQ(items::item_reader::worksheets(dir / "old.xls"), (std::vector<std::string>{"商品", "其他"}));
  items::item_reader r = items::item_reader::open_file(dir / "old.xls");
  EXPECT_EQ(r.format(), items::list_format::xls);
  // The same from a file and from memory.
  EXPECT_EQ(views(read_all(r)), views(read_all(book, {}, "old.xls")));
  write_file(dir / "shop.ods", fifty_items_ods());
  EXPECT_EQ(items::item_reader::worksheets(dir / "shop.ods"), (std::vector<std::string>{"商品", "其他"}));
}

}  // namespace
