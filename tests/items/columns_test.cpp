// Which column holds what: header names in English or Chinese, position
// without a header, a column choice for anything else; clear errors for a
// header that names no keyword or ID; rows refused with their row and
// column when an ID has been damaged by Excel.

#include <gtest/gtest.h>

#include <algorithm>

#include "item_files.h"
#include "items/column_names.h"
#include "items/error.h"

namespace {

std::string open_error(const std::string& bytes, const items::read_options& options = {}) {
  return error_of([&] { items::item_reader::from_memory(bytes, "items.csv", options); });
}

items::read_options choice(const std::string& columns) {
  items::read_options o;
  o.columns = columns;
  return o;
}

TEST(ColumnNames, LettersBothWays) {
  EXPECT_EQ(items::column_letters(0), "A");
  EXPECT_EQ(items::column_letters(25), "Z");
  EXPECT_EQ(items::column_letters(26), "AA");
  EXPECT_EQ(items::column_letters(16383), "XFD");
  EXPECT_EQ(items::column_index("b"), 1u);
  EXPECT_EQ(items::column_index("AA"), 26u);
  EXPECT_EQ(items::column_index("XFD"), 16383u);
  EXPECT_EQ(items::column_index("XFE"), std::nullopt);
  EXPECT_EQ(items::column_index("B2"), std::nullopt);
}

TEST(Header, NamesInEitherLanguageAnyCaseAndSpacesFindTheirColumns) {
  const std::vector<items::item_row> rows =
      read_all(" 标题 ,Price,  搜索词 ,颜色,宝贝id,级别\n雨靴 红色,19.9,雨靴,红,600123456789,h\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].keyword, "雨靴");
  EXPECT_EQ(rows[0].gid, "600123456789");
  EXPECT_EQ(rows[0].level, "h");
  EXPECT_EQ(rows[0].caption, "雨靴 红色");
  EXPECT_EQ(said(rows[0].fault), "");
  for (const char* header :
       {"KEYWORD,Item ID", "关键字,商品ID", "关键词,ID", "keyword,GID", "Keyword\u3000,\u00A0gid"}) {
    items::item_reader r = items::item_reader::from_memory(std::string(header) + "\nboots,7\n", "items.csv");
    EXPECT_EQ(r.columns().keyword, 0u) << header;
    EXPECT_EQ(r.columns().gid, 1u) << header;
    EXPECT_EQ(r.row_count(), 1u) << header;
  }
}

TEST(Header, WithoutOneRowsAreKeywordGidLevelByPosition) {
  const std::vector<items::item_row> rows = read_all("boots,1\nhat,2,Q\nscarf\nsocks,4,L,extra\n");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(said(rows[0].fault), "");
  EXPECT_EQ(rows[1].level, "Q");
  EXPECT_EQ(said(rows[2].fault), "expected keyword,gid or keyword,gid,level, found 1 field");
  EXPECT_EQ(said(rows[3].fault), "expected keyword,gid or keyword,gid,level, found 4 fields");
  EXPECT_EQ(items::item_reader::from_memory("boots,1\n", "x.csv").columns().describe(),
            "keyword: A, item ID: B, level: C (no header row: by position)");
}

TEST(Header, ThatNamesNoKeywordOrIdIsAnErrorNamingWhatItFoundAndTheChoiceToMake) {
  EXPECT_EQ(open_error("价格,库存,备注\nboots,1,x\n"),
            "items.csv: the header row has no keyword or item ID column (found: 价格, 库存, 备注); choose the columns "
            "by letter or header name, as in --columns keyword=B,gid=D");
  EXPECT_EQ(open_error("名称,宝贝ID,价格\nboots,1,2\n"),
            "items.csv: the header row has no keyword column (keyword, 关键词, 搜索词 or 关键字); found: 名称, 宝贝ID, "
            "价格; if column A (名称) holds the keywords, choose the columns: --columns keyword=A,gid=B");
  EXPECT_EQ(open_error("关键词,价格\nboots,1\n"),
            "items.csv: the header row has no item ID column (gid, item id, 宝贝id or 商品id); found: 关键词, 价格; "
            "choose the columns by letter or header name, as in --columns keyword=B,gid=D");
  EXPECT_EQ(open_error("关键词,宝贝ID,商品ID\nboots,1,2\n"),
            "items.csv: column B (宝贝ID) and column C (商品ID) both name the item ID; choose one of them, for example "
            "--columns gid=B");
  // A shop export whose ID column has a name of its own: the guess is
  // named, with the choice that takes it.
  try {
    items::item_reader::from_memory("宝贝名称,价格,库存,商家编码\n雨靴,19.9,5,A-1\n", "export.csv");
    ADD_FAILURE() << "no error";
  } catch (const items::column_error& e) {
    EXPECT_EQ(said(e.found()),
              "export.csv: the header row has no item ID column (gid, item id, 宝贝id or 商品id); found: 宝贝名称, "
              "价格, 库存, 商家编码; if column D (商家编码) holds the item IDs, choose the columns: --columns "
              "keyword=A,gid=D");
    EXPECT_EQ(e.cells, (std::vector<std::string>{"宝贝名称", "价格", "库存", "商家编码"}));
    EXPECT_EQ(e.suggestion, "keyword=A,gid=D");
    // The choice it offers reads the list.
    const std::vector<items::item_row> rows =
        read_all("宝贝名称,价格,库存,商家编码\n雨靴,19.9,5,A-1\n", choice(e.suggestion));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].gid, "A-1");
  }
}

TEST(Header, ShopExportsAreReadAsTheyCome) {
  struct export_case {
    const char* header;
    std::size_t keyword, gid;
    std::optional<std::size_t> caption;
    bool shop_export;
  };
  const export_case cases[] = {
      {"宝贝名称,宝贝ID,价格,库存,商家编码", 0, 1, std::nullopt, true},  // Taobao / Tmall
      {"宝贝标题,价格,宝贝ID", 0, 2, std::nullopt, true},
      {"商品名称,商品编号,京东价", 0, 1, std::nullopt, true},  // JD
      {"商品ID,商品标题,SKU编码", 1, 0, std::nullopt, true},   // Pinduoduo, Douyin
      {"num_iid,title,price", 1, 0, std::nullopt, true},       // Taobao's open platform
      {"Item_ID,产品名称", 1, 0, std::nullopt, true},
      {"offer_id,产品标题", 1, 0, std::nullopt, true},        // 1688
      {"标题,宝贝ID", 0, 1, std::nullopt, true},              // 标题 is the keyword when nothing else is
      {"关键词,标题,宝贝ID", 0, 2, 1, false},                 // and the caption beside a keyword
      {"宝贝名称,关键词,宝贝ID", 1, 2, std::nullopt, false},  // the tool's own name wins
      {"ID,宝贝名称,商品编号", 1, 2, std::nullopt, true},     // a plain ID is a row number
  };
  for (const export_case& c : cases) {
    items::item_reader r = items::item_reader::from_memory(std::string(c.header) + "\n雨靴,1,2\n", "export.csv");
    EXPECT_EQ(r.columns().keyword, c.keyword) << c.header;
    EXPECT_EQ(r.columns().gid, c.gid) << c.header;
    EXPECT_EQ(r.columns().caption, c.caption) << c.header;
    EXPECT_EQ(r.columns().shop_export, c.shop_export) << c.header;
  }
  // The typical export's other columns are no trouble.
  const std::vector<items::item_row> rows =
      read_all("宝贝名称,宝贝ID,价格,库存,商家编码\n雨靴 男款,600123456789,19.9,5,X1\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].keyword, "雨靴 男款");
  EXPECT_EQ(rows[0].gid, "600123456789");
  EXPECT_EQ(said(rows[0].fault), "");
}

TEST(Header, APlainIdBesideAnItemIdIsTakenForARowNumber) {
  for (const char* header : {"ID,关键词,宝贝ID", "关键词,宝贝ID,id"}) {
    items::item_reader r = items::item_reader::from_memory(std::string(header) + "\n", "items.csv");
    const findings::finding gid = r.columns().in_column(findings::kind::cell_empty, *r.columns().gid);
    EXPECT_EQ(gid.part, header[0] == 'I' ? "C" : "B");
    EXPECT_EQ(gid.other, "宝贝ID");
  }
}

TEST(Header, ARepeatedHeaderRowIsSkippedAndSaid) {
  // Two exports joined with cat, each with its byte-order mark; and a third.
  const std::string bom = "\xEF\xBB\xBF";
  items::item_reader r =
      items::item_reader::from_memory(bom + "关键词,宝贝ID\nboots,1\n" + bom + " 关键词 ,宝贝id\nhat,2\n" + bom +
                                          "关键词,宝贝ID\n" + bom + "雨靴," + bom + "3\n",
                                      "joined.csv");
  const std::vector<items::item_row> rows = read_all(r);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].keyword, "hat");
  EXPECT_EQ(rows[1].ordinal, 2u);
  // A mark opening a cell never reaches a code.
  EXPECT_EQ(rows[2].keyword, "雨靴");
  EXPECT_EQ(rows[2].gid, "3");
  EXPECT_EQ(first_fault(rows), "");
  EXPECT_EQ(said(r.notices()),
            std::vector<std::string>{
                "skipped the header row repeated inside the list (lists joined together?) at lines 3, 5"});
  // The rows announced before reading are the rows given.
  EXPECT_EQ(items::item_reader::from_memory(bom + "关键词,宝贝ID\nboots,1\n" + bom + "关键词,宝贝ID\nhat,2\n", "j.csv")
                .row_count(),
            2u);
  // Found in GB18030 text, and with cells kept to a few bytes, alike.
  items::read_options short_cells;
  short_cells.limits.field_bytes = 8;
  for (const auto& [bytes, options] :
       {std::pair{to_gb18030("关键词,宝贝ID\nboots,1\n关键词,宝贝ID\nhat,2\n"), items::read_options{}},
        std::pair{std::string("keyword,gid,price of one\nboots,1,2\nkeyword,gid,price of one\nhat,2,3\n"),
                  short_cells}}) {
    items::item_reader list = items::item_reader::from_memory(bytes, "j.csv", options);
    EXPECT_EQ(list.row_count(), 2u);
    EXPECT_EQ(read_all(list).size(), 2u);
  }
  // A cell of nothing but the mark is empty; a row that only shares the
  // header's keyword and ID cells is no repeat of it.
  const std::vector<items::item_row> others = read_all("关键词,宝贝ID,价格\n" + bom + ",1,2\n关键词,宝贝ID,9.9\n");
  ASSERT_EQ(others.size(), 2u);
  EXPECT_EQ(said(others[0].fault), "column A (关键词) is empty; every row needs a keyword and an item ID");
  EXPECT_EQ(others[1].keyword, "关键词");
  // In a workbook too.
  const std::string sheet =
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
      "<row r=\"1\"><c t=\"inlineStr\"><is><t>keyword</t></is></c><c t=\"inlineStr\"><is><t>gid</t></is></c></row>"
      "<row r=\"2\"><c t=\"inlineStr\"><is><t>boots</t></is></c><c><v>1</v></c></row>"
      "<row r=\"3\"><c t=\"inlineStr\"><is><t>Keyword</t></is></c><c t=\"inlineStr\"><is><t>GID</t></is></c></row>"
      "</sheetData></worksheet>";
  items::item_reader book = items::item_reader::from_memory(make_xlsx({{"S", sheet}}), "j.xlsx");
  EXPECT_EQ(read_all(book).size(), 1u);
  EXPECT_EQ(said(book.notices()),
            std::vector<std::string>{
                "skipped the header row repeated inside the list (lists joined together?) at sheet row 3"});
}

TEST(Header, ATitleRowAboveItIsSkipped) {
  items::item_reader r = items::item_reader::from_memory("2024 春季商品,,,\n,,,\n关键词,宝贝ID\n雨靴,1\n", "items.csv");
  EXPECT_EQ(said(r.notices()), std::vector<std::string>{"skipped the title row above the header"});
  EXPECT_EQ(r.row_count(), 1u);
  const std::vector<items::item_row> rows = read_all(r);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(said(items::where(rows[0])), "row 1 (line 4)");
  EXPECT_EQ(rows[0].keyword, "雨靴");
  // Without a header after it, a one-field first row is a row like any other.
  const std::vector<items::item_row> plain = read_all("boots\nhat,2\n");
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(said(plain[0].fault), "expected keyword,gid or keyword,gid,level, found 1 field");
}

TEST(Header, AShopAssistantsExportWithAVersionLineAndTwoHeaderLinesGivesItsItems) {
  const scratch dir;
  for (const auto& [name, bytes] : assistant_export_forms(dir)) {
    items::item_reader r = items::item_reader::from_memory(bytes, name);
    EXPECT_EQ(r.columns().describe(), "keyword: A (title), item ID: L (num_id)") << name;
    // Said once the list is open, before a row is read: a preview shows it.
    const std::vector<std::string> notices = said(r.notices());
    for (const std::string expected :
         {"skipped the version line \"version 1.00\" above the header",
          "skipped the second header row under the header (宝贝名称, 数字ID): it is no item"}) {
      EXPECT_NE(std::find(notices.begin(), notices.end(), expected), notices.end()) << name << ": " << expected;
    }
    const std::vector<items::item_row> rows = read_all(r);
    std::vector<std::pair<std::string, std::string>> got;
    for (const items::item_row& row : rows) got.emplace_back(row.keyword, row.gid);
    EXPECT_EQ(got, assistant_export_items()) << name;
    EXPECT_EQ(first_fault(rows), "") << name;
    if (r.row_count()) {
      EXPECT_EQ(*r.row_count(), assistant_export_items().size()) << name;
    }
  }
  // The Chinese header first and the English under it alike; a version line
  // alone is a title like any other when it is not one.
  items::item_reader swapped =
      items::item_reader::from_memory("版本 2.1\n宝贝名称,数字ID\ntitle,num_id\n雨靴,600123456789\n", "x.csv");
  EXPECT_EQ(swapped.row_count(), 1u);
  const std::vector<items::item_row> rows = read_all(swapped);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].gid, "600123456789");
  EXPECT_EQ(rows[0].ordinal, 1u);
  // Only the line right under the header: further down, a row that reads
  // like one is a row (and a header repeated is skipped, as before).
  const std::vector<items::item_row> later = read_all("title,num_id\n雨靴,1\n宝贝名称,数字ID\n");
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(later[1].keyword, "宝贝名称");
}

TEST(Header, AGuessedItemIdColumnIsNeverTheCategorys) {
  EXPECT_EQ(open_error("title,cid,price,outer_id\n雨靴,50012345,9.9,X1\n"),
            "items.csv: the header row has no item ID column (gid, item id, 宝贝id or 商品id); found: title, cid, "
            "price, outer_id; if column D (outer_id) holds the item IDs, choose the columns: --columns "
            "keyword=A,gid=D");
}

TEST(ColumnChoice, ByLettersOrHeaderNames) {
  const std::string list = "名称,搜索,价格,编号\n红色雨靴,雨靴,19.9,600123456789\n";
  for (const char* text :
       {"keyword=B,gid=D", "keyword = b , gid = d", "keyword=搜索,gid=编号", "关键词=B,宝贝ID=编号"}) {
    const std::vector<items::item_row> rows = read_all(list, choice(text));
    ASSERT_EQ(rows.size(), 1u) << text;
    EXPECT_EQ(rows[0].keyword, "雨靴") << text;
    EXPECT_EQ(rows[0].gid, "600123456789") << text;
    EXPECT_EQ(rows[0].ordinal, 1u) << text;
  }
  // A recognised header keeps its other names: the caption here.
  const std::vector<items::item_row> mixed = read_all("标题,w,编号\nT,雨靴,7\n", choice("keyword=B,gid=C"));
  ASSERT_EQ(mixed.size(), 1u);
  EXPECT_EQ(mixed[0].caption, "T");
  // Without a header (the ID cell has digits), the first row is data.
  const std::vector<items::item_row> data = read_all("x,boots,1.5,7\ny,hat,2,8\n", choice("keyword=B,gid=D"));
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[0].keyword, "boots");
  EXPECT_EQ(data[0].gid, "7");
}

TEST(ColumnChoice, AColumnPastTheHeadersLastCellIsRead) {
  // The header (an ID cell without digits) ends before the keyword's column.
  const std::vector<items::item_row> rows = read_all("编号\n7,boots\n8,\n", choice("keyword=B,gid=A"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].keyword, "boots");
  EXPECT_EQ(rows[0].gid, "7");
  EXPECT_EQ(said(rows[0].fault), "");
  EXPECT_EQ(said(rows[1].fault), "column B is empty; every row needs a keyword and an item ID");
}

TEST(ColumnChoice, MistakesAreNamed) {
  EXPECT_EQ(open_error("a,b\n", choice("price=C")),
            "\"price\" is not a column this tool reads; choose keyword, gid, level or caption");
  EXPECT_EQ(open_error("a,b\n", choice("keyword")),
            "the column choice \"keyword\" needs a column after \"=\", as in keyword=B,gid=D");
  EXPECT_EQ(open_error("a,b\n", choice("keyword=A,keyword=B")), "the column choice names the keyword column twice");
  EXPECT_EQ(open_error("关键词,宝贝ID\nboots,1\n", choice("gid=编号")),
            "items.csv: there is no column \"编号\" in the header row (found: 关键词, 宝贝ID)");
  EXPECT_EQ(open_error("boots,1\n", choice("keyword=A")),
            "items.csv: without a header row, the column choice must name both the keyword and the item ID column");
}

TEST(ExcelDamage, IdsThatExcelTurnedIntoNumbersAreRefusedWithRowAndColumn) {
  const std::vector<items::item_row> rows = read_all(
      "关键词,价格,宝贝ID\n"
      "boots,1,6.00123E+11\n"
      "hat,2,600123456789.0\n"
      "scarf,3,\"600,123,456,789\"\n"
      "socks,4,6.00123456789e+11\n"
      "ok,5,600123456789\n"
      "ok,6,2E10\n"
      "ok,7,A-1.0\n"
      "ok,8,12.5\n");
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(said(items::where(rows[0])) + ": " + said(rows[0].fault),
            "row 1 (line 2): column C (宝贝ID): 6.00123E+11 is an ID that Excel shortened to a number in scientific "
            "notation, its last digits lost; format the column as Text and enter the IDs again");
  EXPECT_EQ(said(items::where(rows[1])) + ": " + said(rows[1].fault),
            "row 2 (line 3): column C (宝贝ID): 600123456789.0 is an ID turned into a decimal number; remove the "
            "\".0\" or format the column as Text");
  EXPECT_EQ(said(rows[2].fault),
            "column C (宝贝ID): 600,123,456,789 is an ID with digit grouping added; remove the commas or format the "
            "column as Text");
  EXPECT_NE(said(rows[3].fault), "");
  for (std::size_t i = 4; i < rows.size(); ++i) EXPECT_EQ(said(rows[i].fault), "") << rows[i].gid;
}

TEST(Rows, EmptyKeywordOrIdIsRefusedAndEmptyRowsAreSkipped) {
  const std::vector<items::item_row> rows = read_all("关键词,宝贝ID,价格\n,1,2\nboots,,3\n,,\n,,4\nhat,5,\n");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(said(rows[0].fault), "column A (关键词) is empty; every row needs a keyword and an item ID");
  EXPECT_EQ(said(rows[1].fault), "column B (宝贝ID) is empty; every row needs a keyword and an item ID");
  EXPECT_EQ(said(items::where(rows[2])), "row 3 (line 5)");
  EXPECT_EQ(said(items::where(rows[3])), "row 4 (line 6)");
  EXPECT_EQ(said(rows[3].fault), "");
}

TEST(Rows, AnUnclosedQuoteIsReportedWithItsLineAndTheLinesLost) {
  items::item_reader r =
      items::item_reader::from_memory("关键词,宝贝ID\nboots,1\n\"hat,2\nscarf,3\nsocks,4\n", "items.csv");
  const std::vector<items::item_row> rows = read_all(r);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(said(rows[0].fault), "");
  EXPECT_EQ(said(items::where(rows[1])) + ": " + said(rows[1].fault),
            "row 2 (line 3): a quote opened on line 3 is never closed, so the 2 lines after it could not be read");
  EXPECT_EQ(r.unread_lines(), 2u);
}

}  // namespace
