// What the CSV writer writes reads back equal, field for field: as a
// property over random records, and as a batch's index.csv read as an item
// list again.

#include "items/csv_writer.h"

#include <gtest/gtest.h>

#include <random>

#include "item_files.h"
#include "items/csv_parser.h"
#include "items/separator.h"

namespace {

using record = std::vector<std::string>;

record random_record(std::mt19937& random) {
  static const std::vector<std::string> atoms{"a", "Z",  "0", ",",  "\"",           "\r",   "\n", "\r\n",
                                              " ", "中", "😀", "\t", "\xEF\xBB\xBF", "\"\"", "=",  "é"};
  std::uniform_int_distribution<std::size_t> field_count(1, 6);
  std::uniform_int_distribution<std::size_t> atom_count(0, 8);
  std::uniform_int_distribution<std::size_t> atom(0, atoms.size() - 1);
  record r(field_count(random));
  for (std::string& field : r) {
    for (std::size_t n = atom_count(random); n > 0; --n) field += atoms[atom(random)];
  }
  return r;
}

TEST(CsvWriter, RandomRecordsReadBackEqual) {
  std::mt19937 random(19);
  for (int file = 0; file < 200; ++file) {
    std::vector<record> written;
    std::string text = file % 2 == 0 ? std::string(items::utf8_byte_order_mark) : std::string();
    for (int n = file % 7; n >= 0; --n) {
      written.push_back(random_record(random));
      items::append_csv_record(text, written.back());
    }
    const std::vector<items::raw_record> read = items::parse_csv(text);
    ASSERT_EQ(read.size(), written.size()) << testing::PrintToString(text);
    for (std::size_t i = 0; i < read.size(); ++i) {
      record fields;
      for (const items::raw_field& f : read[i].fields) fields.push_back(f.text);
      EXPECT_EQ(fields, written[i]) << testing::PrintToString(text);
      EXPECT_EQ(said(read[i].fault), "");
    }
  }
}

TEST(CsvWriter, QuotesOnlyWhatNeedsIt) {
  using views = std::vector<std::string_view>;
  EXPECT_EQ(items::csv_record(views{"1", "0001-A-1.png", "rain, boots", "say \"hi\"", "", "two\nlines"}),
            "1,0001-A-1.png,\"rain, boots\",\"say \"\"hi\"\"\",,\"two\nlines\"\r\n");
  EXPECT_EQ(items::csv_record(views{""}), "\"\"\r\n");
  EXPECT_EQ(items::csv_record(views{" a ", "\xEF\xBB\xBFx"}), " a ,\"\xEF\xBB\xBFx\"\r\n");
  // Tabs and semicolons are quoted, so that the comma is the separator found.
  const std::string text = items::csv_record(views{"a\tb", "c;d"}) + items::csv_record(views{"e\t;f"});
  EXPECT_EQ(text, "\"a\tb\",\"c;d\"\r\n\"e\t;f\"\r\n");
  EXPECT_EQ(items::find_separator(text), ',');
}

// A batch's index.csv is itself an item list: its keyword, gid and level
// columns are found by their names, the rest is ignored.
TEST(CsvWriter, AnIndexFileReadsBackAsAnItemList) {
  std::string index(items::utf8_byte_order_mark);
  const std::vector<std::string> header{"row", "file", "keyword", "gid", "level", "content", "version"};
  items::append_csv_record(index, header);
  const std::vector<std::vector<std::string>> rows{
      {"1", "0001-A-1.png", "rain, boots", "A-1", "L",
       "http://m.example.com/search_result.html?search_key=rain, boots&gid=A-1", "4"},
      {"2", "0002-42.png", "say \"hi\"", "42", "Q",
       "http://m.example.com/search_result.html?search_key=say \"hi\"&gid=42", "4"},
      {"3", "0003-ID_7.png", "雨靴 新款", "中文/ID 7", "H", "http://m.example.com/…", "5"}};
  for (const auto& r : rows) items::append_csv_record(index, r);
  const std::vector<items::item_row> read = read_all(index, {}, "index.csv");
  ASSERT_EQ(read.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(read[i].keyword, rows[i][2]);
    EXPECT_EQ(read[i].gid, rows[i][3]);
    EXPECT_EQ(read[i].level, rows[i][4]);
    EXPECT_EQ(said(read[i].fault), "");
  }
}

}  // namespace
