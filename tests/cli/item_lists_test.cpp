// Batches from the item lists sellers have: the same fifty items saved as
// CSV in UTF-8 (with and without a byte-order mark, LF or CR LF), in
// GB18030 and as XLSX workbooks give the same files; files that are no
// item list, damaged IDs and lists past their bounds are refused clearly;
// the options that say how a list is read.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "support/cli_run.h"
#include "images.h"
#include "item_files.h"
#include "items/csv_parser.h"
#include "batch/safe_name.h"

namespace {

const std::string search = "http://m.example.com/search_result.html?search_key=";

// index.csv's records, its header first.
std::vector<std::vector<std::string>> index_of(const std::string& folder) {
  std::vector<std::vector<std::string>> out;
  for (const items::raw_record& r : items::parse_csv(read_bytes(folder + "/index.csv"))) {
    std::vector<std::string> fields;
    for (const items::raw_field& f : r.fields) fields.push_back(f.text);
    out.push_back(fields);
  }
  return out;
}

TEST(ItemLists, EveryFormatGivesTheSameFiftyFiles) {
  const scratch_folder dir;
  const scratch work;
  struct saved {
    std::string name;
    std::string bytes;
    std::string notice;  // the first line on stderr
  };
  const std::vector<saved> lists{
      {"utf8.csv", fifty_items_csv("\n"), ""},
      {"utf8-bom-crlf.csv", "\xEF\xBB\xBF" + fifty_items_csv("\r\n"), ""},
      {"gb18030.csv", to_gb18030(fifty_items_csv("\r\n")), "read as GB18030"},
      {"openpyxl.xlsx", openpyxl_workbook(work), utf8(u8"read the sheet \"商品\"")},
      {"handmade.xlsx", handmade_workbook(), "skipped the title row above the header"},
  };
  std::string first_err;
  for (const saved& list : lists) {
    SCOPED_TRACE(list.name);
    write_bytes(dir / list.name, list.bytes);
    const std::string out = dir / ("out-" + list.name);
    const cli_result r = run_cli({"--batch", dir / list.name, "--out-dir", out, "--size", "250x250"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string err = r.err;
    if (!list.notice.empty()) {
      const std::string notice = "quorvane-cli: " + (dir / list.name) + ": " + list.notice + "\n";
      ASSERT_TRUE(err.starts_with(notice)) << err;
      err.erase(0, notice.size());
    }
    // The same warnings for the same rows: spaces and '"' in keywords.
    if (first_err.empty()) first_err = err;
    EXPECT_EQ(err, first_err);

    const std::vector<std::string> names = dir.names("out-" + list.name);
    ASSERT_EQ(names.size(), 51u);
    const std::string first_out = dir / ("out-" + lists[0].name);
    for (const std::string& name : names)
      EXPECT_EQ(read_bytes(out + "/" + name), read_bytes(first_out + "/" + name)) << name;
  }

  // The files of the first list hold what their rows say, at their levels,
  // and index.csv says so.
  const auto index = index_of(dir / "out-utf8.csv");
  ASSERT_EQ(index.size(), 51u);
  std::size_t row = 0;
  for (const sample_item& item : fifty_items()) {
    ++row;
    const std::string name = output::batch_file_name(row, item.gid, ".png");
    const std::string content = search + item.keyword + "&gid=" + item.gid;
    EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(dir / ("out-utf8.csv/" + name))), content)) << name;
    std::string level = item.level.empty() ? "L" : item.level;
    level[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(level[0])));
    const std::vector<std::string> expected{std::to_string(row), name, item.keyword, item.gid, level, content};
    ASSERT_EQ(index[row].size(), 8u);
    EXPECT_EQ(std::vector<std::string>(index[row].begin(), index[row].end() - 2), expected);
    EXPECT_EQ(index[row].back(), "1");  // labels of the row
  }
}

// A file that is no item list is named for what it is, whatever its name,
// and nothing is made.
TEST(ItemLists, FilesThatAreNoListAreNamed) {
  const scratch_folder dir;
  ASSERT_EQ(run_cli({"--text", "x", "-o", dir / "code.png"}).status, 0);
  std::filesystem::rename(dir / "code.png", dir / "image.csv");
  // The start of an old Excel workbook, the compound file's signature, and
  // nothing more; a shop system's web page saved as .xls.
  std::string xls("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  xls.resize(1536, '\0');
  write_bytes(dir / "old.xls", xls);
  write_bytes(dir / "page.xls", "<html><body><table><tr><td>keyword</td><td>gid</td></tr></table></body></html>");
  write_bytes(dir / "data.bin", std::string("\x01\x02keyword,gid\n\0\0\x7F", 17));
  const std::vector<std::pair<std::string, std::string>> cases{
      {"image.csv", "is a PNG image, not an item list; "},
      {"old.xls", "Excel 97-2003 workbook cannot be read ("},
      {"page.xls", "is a web page (HTML), not CSV; open it in Excel and save it as .xlsx or CSV"},
      {"data.bin", "is a binary file, not CSV text (it holds NUL bytes); "},
  };
  for (const auto& [name, says] : cases) {
    const cli_result r = run_cli({"--batch", dir / name, "--out-dir", dir / "out"});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_TRUE(r.err.starts_with("quorvane-cli: " + (dir / name) + ": this " + says)) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "out")) << name;
  }
}

// An ID that Excel turned into a number is refused with its row and
// column, not encoded with its digits lost; the other rows are made.
TEST(ItemLists, AnIdThatExcelDamagedIsRefusedWithItsRow) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", utf8(u8"关键词,宝贝ID\n雨靴,6.00123E+11\n靴子,600123456789.0\n手套,600123456789\n"));
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(r.status, 1);
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = r.err.find('\n', start)) != std::string::npos; start = end + 1)
      out.push_back(r.err.substr(start, end - start));
    return out;
  }();
  ASSERT_EQ(lines.size(), 3u) << r.err;
  EXPECT_TRUE(lines[0].starts_with("quorvane-cli: row 1 (line 2): column B (" + utf8(u8"宝贝ID") + "): 6.00123E+11 "))
      << lines[0];
  EXPECT_TRUE(
      lines[1].starts_with("quorvane-cli: row 2 (line 3): column B (" + utf8(u8"宝贝ID") + "): 600123456789.0 "))
      << lines[1];
  EXPECT_EQ(lines[2], "quorvane-cli: 2 of 3 rows failed");
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0003-600123456789.png", "index.csv"}));
}

// Rows that fail alike are told once, with their rows; lists joined with
// cat repeat their header, which is skipped and said.
TEST(ItemLists, RepeatedFindingsAreToldOncePerKind) {
  const scratch_folder dir;
  std::string list = utf8(u8"\uFEFF关键词,宝贝ID\n");
  for (int i = 0; i < 67; ++i) list += "boots,6.00123E+11\n";
  list += "hat,600123456789.0\nscarf,600123456789\n";
  list += utf8(u8"\uFEFF关键词,宝贝ID\n") + "gloves,600123456790\n";
  write_bytes(dir / "joined.csv", list);
  const cli_result r = run_cli({"--batch", dir / "joined.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "quorvane-cli: " + (dir / "joined.csv") +
                ": skipped the header row repeated inside the list (lists joined together?) at line 71\n"
                "quorvane-cli: rows 1-67 (67 rows): column B (" +
                utf8(u8"宝贝ID") +
                "): IDs that Excel shortened to numbers in scientific notation, their last digits lost; format "
                "the column as Text and enter the IDs again\n"
                "quorvane-cli: row 68 (line 69): column B (" +
                utf8(u8"宝贝ID") +
                "): 600123456789.0 is an ID turned into a decimal number; remove the \".0\" or format the column "
                "as Text\n"
                "quorvane-cli: 68 of 70 rows failed\n");
  EXPECT_EQ(dir.names("out"),
            (std::vector<std::string>{"0069-600123456789.png", "0070-600123456790.png", "index.csv"}));
}

// Text lists saved the other ways: Excel's "Unicode Text" and a
// semicolon-separated export, found from the file or chosen.
TEST(ItemLists, UnicodeTextAndOtherSeparatorsAreRead) {
  const scratch_folder dir;
  write_bytes(dir / "unicode.txt", to_utf16(utf8(u8"宝贝名称\t宝贝ID\t价格\r\n雨靴\t600123456789\t19,9\r\n")));
  const cli_result r = run_cli({"--batch", dir / "unicode.txt", "--out-dir", dir / "u"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "quorvane-cli: " + (dir / "unicode.txt") + ": read as UTF-16 (Excel's \"Unicode Text\")\n" +
                       "quorvane-cli: " + (dir / "unicode.txt") + ": fields separated by tabs\n" +
                       "quorvane-cli: " + (dir / "unicode.txt") +
                       utf8(u8": keyword from column A (宝贝名称), item ID from column B (宝贝ID)\n"));
  EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(dir / "u/0001-600123456789.png")),
                                  search + utf8(u8"雨靴") + "&gid=600123456789"));
  // A keyword with a comma in a semicolon list; the separator chosen by hand
  // is not said again.
  write_bytes(dir / "semi.csv", utf8(u8"关键词;宝贝ID\n雨靴,红;7\n"));
  const cli_result chosen = run_cli({"--batch", dir / "semi.csv", "--out-dir", dir / "s", "--delimiter", "semicolon"});
  EXPECT_EQ(chosen.status, 0) << chosen.err;
  EXPECT_EQ(chosen.err, "");
  EXPECT_TRUE(
      decoders::both_read(gray_from_png(read_bytes(dir / "s/0001-7.png")), search + utf8(u8"雨靴,红") + "&gid=7"));
}

// The same shop export saved every way sellers save it gives the same
// codes, without a column choice.
TEST(ItemLists, AShopExportIsReadAsSavedEveryWay) {
  const scratch_folder dir;
  const scratch work;
  for (const auto& [name, bytes] : shop_export_forms(work)) {
    write_bytes(dir / name, bytes);
    const std::string out = dir / (name + "-codes");
    const cli_result r = run_cli({"--batch", dir / name, "--out-dir", out});
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_NE(r.err.find(utf8(u8": keyword from column A (宝贝名称), item ID from column B (宝贝ID)\n")),
              std::string::npos)
        << name << ": " << r.err;
    EXPECT_EQ(dir.names(name + "-codes"),
              (std::vector<std::string>{"0001-600123456789.png", "0002-600123456790.png", "index.csv"}))
        << name;
    EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(out + "/0001-600123456789.png")),
                                    search + utf8(u8"雨靴 男款") + "&gid=600123456789"))
        << name;
  }
}

// 淘宝助理's export: a version line, the English header and the Chinese
// one under it; read without a column choice, in Chinese too.
TEST(ItemLists, AShopAssistantsExportWithTwoHeaderLinesGivesItsCodes) {
  const scratch_folder dir;
  const scratch work;
  for (const auto& [name, bytes] : assistant_export_forms(work)) {
    write_bytes(dir / name, bytes);
    const std::string out = dir / (name + "-codes");
    const cli_result r = run_cli({"--batch", dir / name, "--out-dir", out}, {}, {"LANG=zh_CN.UTF-8"});
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    for (const std::string said : {utf8(u8"跳过了表头上面的版本行“version 1.00”"),
                                   utf8(u8"表头下面的第二行表头（宝贝名称、数字ID）不是宝贝，已跳过")})
      EXPECT_NE(r.err.find(said), std::string::npos) << name << ": " << r.err;
    std::vector<std::string> expected;
    for (const auto& [keyword, gid] : assistant_export_items()) {
      const std::string file = "000" + std::to_string(expected.size() + 1) + "-" + gid + ".png";
      EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(out + "/" + file)), search + keyword + "&gid=" + gid))
          << name << ": " << file;
      expected.push_back(file);
    }
    expected.push_back("index.csv");
    EXPECT_EQ(dir.names(name + "-codes"), expected) << name;
  }
}

// A shop export as it comes: its own column names, the choice said once.
TEST(ItemLists, AShopExportIsReadWithoutAColumnChoice) {
  const scratch_folder dir;
  write_bytes(dir / "export.csv", utf8(u8"宝贝名称,宝贝ID,价格,库存,商家编码\n雨靴,600123456789,19.9,5,X1\n"));
  const cli_result r = run_cli({"--batch", dir / "export.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "quorvane-cli: " + (dir / "export.csv") +
                       utf8(u8": keyword from column A (宝贝名称), item ID from column B (宝贝ID)\n"));
  EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(dir / "out/0001-600123456789.png")),
                                  search + utf8(u8"雨靴") + "&gid=600123456789"));
  // Without an ID column, the message gives the choice to make.
  write_bytes(dir / "no-id.csv", utf8(u8"宝贝名称,价格,商家编码\n雨靴,19.9,X1\n"));
  const cli_result refused = run_cli({"--batch", dir / "no-id.csv", "--out-dir", dir / "none"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("--columns keyword=A,gid=C\n"), std::string::npos) << refused.err;
}

// Which worksheet, which columns, which encoding; and options that the
// list's format has no use for are said to be ignored.
TEST(ItemLists, WorksheetColumnsAndEncoding) {
  const scratch_folder dir;
  const scratch work;
  write_bytes(dir / "book.xlsx", openpyxl_workbook(work));
  const cli_result sheet = run_cli({"--batch", dir / "book.xlsx", "--out-dir", dir / "sheet", "--worksheet",
                                    utf8(u8"其他"), "--encoding", "gb18030"});
  EXPECT_EQ(sheet.status, 0) << sheet.err;
  EXPECT_EQ(sheet.err, "quorvane-cli: warning: " + (dir / "book.xlsx") +
                           " is a workbook, whose text has its own encoding; --encoding applies to CSV files\n"
                           "quorvane-cli: warning: the item ID of row 1 is not all digits; check that it is the "
                           "shop's item ID\n");
  EXPECT_EQ(dir.names("sheet"), (std::vector<std::string>{"0001-these.png", "index.csv"}));
  const cli_result missing =
      run_cli({"--batch", dir / "book.xlsx", "--out-dir", dir / "none", "--worksheet", "Sheet9"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Sheet9"), std::string::npos) << missing.err;
  EXPECT_NE(missing.err.find(utf8(u8"商品")), std::string::npos) << "the sheets there are named: " << missing.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "none"));

  // A shop export: ID first, keyword third, no header; or a header whose
  // names this tool does not know.
  write_bytes(dir / "export.csv", "600123,red,boots\n600124,blue,hat\n");
  const cli_result columns =
      run_cli({"--batch", dir / "export.csv", "--out-dir", dir / "columns", "--columns", "keyword=C,gid=A"});
  EXPECT_EQ(columns.status, 0) << columns.err;
  EXPECT_EQ(columns.err, "");
  EXPECT_TRUE(
      decoders::both_read(gray_from_png(read_bytes(dir / "columns/0002-600124.png")), search + "hat&gid=600124"));
  write_bytes(dir / "named.csv", "Artikel,Suchwort\n600123,boots\n");
  const cli_result named =
      run_cli({"--batch", dir / "named.csv", "--out-dir", dir / "named", "--columns", "gid=Artikel,keyword=Suchwort"});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(dir.names("named"), (std::vector<std::string>{"0001-600123.png", "index.csv"}));

  // GB18030 found from the file and said once, or chosen without a word;
  // UTF-8 forced on it refuses the rows that are not UTF-8.
  write_bytes(dir / "gb.csv", to_gb18030(utf8(u8"关键词,宝贝ID\n雨靴,1\n手套,2\n")));
  const cli_result found = run_cli({"--batch", dir / "gb.csv", "--out-dir", dir / "gb1"});
  EXPECT_EQ(found.err, "quorvane-cli: " + (dir / "gb.csv") + ": read as GB18030\n");
  const cli_result chosen =
      run_cli({"--batch", dir / "gb.csv", "--out-dir", dir / "gb2", "--encoding", "GB18030", "--worksheet", "x"});
  EXPECT_EQ(chosen.status, 0);
  EXPECT_EQ(chosen.err, "quorvane-cli: warning: " + (dir / "gb.csv") +
                            " is CSV text, which has no worksheets; --worksheet applies to workbooks\n");
  EXPECT_EQ(read_bytes(dir / "gb1/0001-1.png"), read_bytes(dir / "gb2/0001-1.png"));
  const cli_result forced = run_cli({"--batch", dir / "gb.csv", "--out-dir", dir / "gb3", "--encoding", "utf-8"});
  EXPECT_EQ(forced.status, 1);
  EXPECT_NE(forced.err.find("the text is not valid UTF-8"), std::string::npos) << forced.err;
}

}  // namespace
