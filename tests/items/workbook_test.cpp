// XLSX workbooks: the sheet read, cells as a seller sees them, and damaged
// or oversized workbooks refused with the reason.

#include <gtest/gtest.h>

#include "item_files.h"
#include "items/error.h"
#include "items/number_text.h"

namespace {

std::string sheet(const std::string& rows) {
  return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows +
         "</sheetData></worksheet>";
}

std::string row(int r, const std::string& cells) { return "<row r=\"" + std::to_string(r) + "\">" + cells + "</row>"; }

std::string text_cell(const std::string& ref, const std::string& text) {
  return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

std::string value_cell(const std::string& ref, const std::string& value, const std::string& type = "") {
  return "<c r=\"" + ref + "\"" + (type.empty() ? "" : " t=\"" + type + "\"") + "><v>" + value + "</v></c>";
}

const std::string header = row(1, text_cell("A1", "keyword") + text_cell("B1", "gid") + text_cell("C1", "caption"));

TEST(NumberText, WholeNumbersAsDigitsOthersAsExcelKeepsThem) {
  EXPECT_EQ(items::number_text("600123456789"), "600123456789");
  EXPECT_EQ(items::number_text("6.00123456789E+11"), "600123456789");
  EXPECT_EQ(items::number_text("600123456789.0"), "600123456789");
  EXPECT_EQ(items::number_text("007"), "7");
  EXPECT_EQ(items::number_text("-0"), "0");
  EXPECT_EQ(items::number_text("19.9"), "19.9");
  EXPECT_EQ(items::number_text("0.30000000000000004"), "0.3");
  EXPECT_EQ(items::number_text("6.0012345678912301E+18"), "6.00123456789123E+18");
  EXPECT_EQ(items::number_text("1E+20"), "1E+20");
  EXPECT_EQ(items::number_text("45291"), "45291");
  EXPECT_EQ(items::number_text("not a number"), "not a number");
}

TEST(Workbook, CellsAsASellerSeesThem) {
  const std::string rows =
      header + row(2, text_cell("A2", "bool") + value_cell("B2", "1", "b") + value_cell("C2", "0", "b")) +
      row(3, text_cell("A3", "formula") + "<c r=\"B3\" t=\"str\"><f>A3&amp;\"x\"</f><v>formulax</v></c>") +
      row(4, text_cell("A4", "error") + value_cell("B4", "#N/A", "e")) +
      row(5, text_cell("A5", "big") + value_cell("B5", "6.0012345678912301E+18")) +
      row(6, text_cell("A6", "no value") + "<c r=\"B6\"><f>1/0</f></c>");
  const std::vector<items::item_row> read = read_all(make_xlsx({{"S", sheet(rows)}}), {}, "items.xlsx");
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(read[0].gid, "TRUE");
  EXPECT_EQ(read[0].caption, "FALSE");
  EXPECT_EQ(read[1].gid, "formulax");
  EXPECT_EQ(said(items::where(read[2])) + ": " + said(read[2].fault),
            "row 3 (sheet row 4): column B (gid): the cell shows the error #N/A");
  EXPECT_EQ(said(read[3].fault),
            "column B (gid): 6.00123456789123E+18 is an ID that Excel shortened to a number in scientific notation, "
            "its last digits lost; format the column as Text and enter the IDs again");
  EXPECT_EQ(said(read[4].fault), "column B (gid) is empty; every row needs a keyword and an item ID");
}

TEST(Workbook, TheFirstVisibleSheetOrOneByName) {
  const std::string first = sheet(header + row(2, text_cell("A2", "first") + value_cell("B2", "1")));
  const std::string second = sheet(header + row(2, text_cell("A2", "second") + value_cell("B2", "2")));
  const std::string book = make_xlsx({{"商品", first}, {"Other Items", second}});
  EXPECT_EQ(read_all(book, {}, "b.xlsx").at(0).keyword, "first");
  items::read_options o;
  o.sheet = " other items ";
  items::item_reader named = items::item_reader::from_memory(book, "b.xlsx", o);
  EXPECT_TRUE(named.notices().empty());
  EXPECT_EQ(read_all(named).at(0).keyword, "second");
  o.sheet = "价格";
  EXPECT_EQ(error_of([&] { items::item_reader::from_memory(book, "b.xlsx", o); }),
            "b.xlsx has no sheet named \"价格\"; its sheets are \"商品\", \"Other Items\"");

  // A hidden first sheet is passed over, as the seller never sees it.
  std::string hidden = make_xlsx({{"Hidden\" state=\"hidden", first}, {"Shown", second}});
  EXPECT_EQ(read_all(hidden, {}, "h.xlsx").at(0).keyword, "second");
}

TEST(Workbook, AFirstSheetWithoutAHeaderNamesTheSheetThatHasOne) {
  const std::string notes = sheet(row(1, text_cell("A1", "说明") + text_cell("B1", "见下一页")));
  const std::string items_sheet = sheet(row(1, text_cell("A1", "宝贝名称") + text_cell("B1", "宝贝ID")) +
                                        row(2, text_cell("A2", "雨靴") + value_cell("B2", "7")));
  const std::string book = make_xlsx({{"说明", notes}, {"商品 列表", items_sheet}});
  try {
    items::item_reader::from_memory(book, "b.xlsx");
    ADD_FAILURE() << "no error";
  } catch (const items::column_error& e) {
    EXPECT_EQ(said(e.found()),
              "b.xlsx: the first sheet, \"说明\", has no header with a keyword and an item ID column (found: 说明, "
              "见下一页); the sheet \"商品 列表\" has one: choose it with --worksheet \"商品 列表\"");
    EXPECT_EQ(e.sheet, "商品 列表");
  }
  items::read_options o;
  o.sheet = "商品 列表";
  const std::vector<items::item_row> rows = read_all(book, o, "b.xlsx");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].gid, "7");
  // The sheets, for a front end to offer.
  scratch dir;
  write_file(dir / "b.xlsx", book);
  EXPECT_EQ(items::item_reader::worksheets(dir / "b.xlsx"), (std::vector<std::string>{"说明", "商品 列表"}));
  write_file(dir / "b.csv", "关键词,宝贝ID\n");
  EXPECT_EQ(items::item_reader::worksheets(dir / "b.csv"), std::vector<std::string>{});
}

TEST(Workbook, DamageIsNamed) {
  // The sheet is parsed as it is read: damage past the header is found then.
  EXPECT_EQ(error_of([] {
              read_all(make_xlsx({{"S", sheet(header) + "<oops"}}), {}, "d.xlsx");
            }),
            "d.xlsx is damaged: its part xl/worksheets/sheet1.xml is not valid XML (line 1: junk after document "
            "element)");
  EXPECT_EQ(error_of([] {
              read_all(make_xlsx({{"S", sheet(header + row(2, value_cell("A2", "5", "s") + value_cell("B2", "1")))}}),
                       {}, "d.xlsx");
            }),
            "d.xlsx is damaged: cell A2 refers to a shared string that is not there");
  EXPECT_EQ(error_of([] {
              items::item_reader::from_memory(make_zip({{"xl/workbook.xml", "<workbook/>"}}), "d.xlsx");
            }),
            "d.xlsx is damaged: it has no xl/_rels/workbook.xml.rels");
  std::string cut = make_xlsx({{"S", sheet(header)}});
  cut.resize(cut.size() / 2);
  EXPECT_EQ(error_of([&] { items::item_reader::from_memory(cut, "cut.xlsx"); }),
            "cut.xlsx is cut short: it starts as a workbook but its end is missing; copy or download it again");
}

// Shared strings of every length a table holds, empty ones among them,
// looked up out of order and past the table's marks.
TEST(Workbook, SharedStringsOfAnyLengthReadBackByNumber) {
  std::vector<std::string> strings{"<t>keyword</t>", "<t>gid</t>"};
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < 300; ++i) {
    const std::size_t length = i % 7 == 0 ? 0 : (i * 37) % 200 + (i % 5 == 0 ? 6800 : 0);
    texts.push_back(std::string(length, static_cast<char>('a' + i % 26)));
    strings.push_back(texts.back().empty() ? std::string("<t/>") : "<t>" + texts.back() + "</t>");
  }
  std::string rows = row(1, value_cell("A1", "0", "s") + value_cell("B1", "1", "s"));
  for (std::size_t r = 0; r < texts.size(); ++r) {
    const std::size_t i = texts.size() - 1 - r;  // backwards
    const std::string n = std::to_string(r + 2);
    rows += row(static_cast<int>(r + 2), value_cell("A" + n, std::to_string(i + 2), "s") + value_cell("B" + n, n));
  }
  const std::vector<items::item_row> read = read_all(make_xlsx({{"S", sheet(rows)}}, strings), {}, "s.xlsx");
  ASSERT_EQ(read.size(), texts.size());
  for (std::size_t r = 0; r < read.size(); ++r) {
    const std::string& text = texts[texts.size() - 1 - r];
    if (text.empty()) {
      EXPECT_EQ(said(read[r].fault), "column A (keyword) is empty; every row needs a keyword and an item ID") << r;
    } else {
      EXPECT_EQ(read[r].keyword, text) << r;
    }
  }
}

TEST(Workbook, BoundsHoldForWhatItUnpacksTo) {
  std::string rows = header;
  for (int r = 2; r <= 400; ++r) {
    const std::string n = std::to_string(r);
    rows += row(r, text_cell("A" + n, std::string(100, 'k')) + value_cell("B" + n, "1"));
  }
  const std::string book = make_xlsx({{"S", sheet(rows)}});
  ASSERT_LT(book.size(), 20000u);  // it packs small
  items::read_options o;
  o.limits.input_bytes = 20000;
  EXPECT_EQ(error_of([&] { items::item_reader::from_memory(book, "bomb.xlsx", o); }),
            "bomb.xlsx unpacks to more than 20,000 bytes, the most this tool reads as one item list; split it into "
            "smaller lists");
  items::read_options r;
  r.limits.rows = 100;
  EXPECT_EQ(error_of([&] { read_all(book, r, "many.xlsx"); }),
            "many.xlsx has more than 100 rows, the most this tool reads from one item list; split it into smaller "
            "lists");
  items::read_options f;
  f.limits.field_bytes = 99;
  const std::vector<items::item_row> read = read_all(book, f, "long.xlsx");
  ASSERT_EQ(read.size(), 399u);
  EXPECT_EQ(said(read[0].fault), "column A (keyword): longer than 99 bytes, more than any QR code holds");
}

}  // namespace
