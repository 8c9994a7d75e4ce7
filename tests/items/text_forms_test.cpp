// Text lists as sellers save them: the separator found from the file
// (comma, tab, semicolon) or chosen, and UTF-16 with its byte-order mark
// (Excel's "Unicode Text") decoded in whatever pieces it comes.

#include <gtest/gtest.h>

#include <algorithm>

#include "item_files.h"
#include "items/separator.h"
#include "items/utf16_decoder.h"

namespace {

TEST(Separator, FoundFromTheFirstLines) {
  struct separator_case {
    const char* text;
    char expected;
  };
  const separator_case cases[] = {
      {"关键词,宝贝ID\n雨靴,1\n", ','},
      {"关键词\t宝贝ID\n雨靴\t1\n", '\t'},
      {"关键词;宝贝ID;价格\n雨靴;1;19,9\n靴子;2;9,5\n", ';'},      // decimal commas
      {"2024 春季,,,\n关键词\t宝贝ID\n雨靴\t1\n靴子\t2\n", '\t'},  // a title row above
      {"\"雨靴, 红\"\t1\n\"靴子, 蓝\"\t2\n", '\t'},                // commas inside quotes
      {"\"a\nb;c\",1\nd,2\n", ','},                                // a quoted line break
      {"雨靴\n靴子\n", ','},
      {"", ','},
  };
  for (const separator_case& c : cases) EXPECT_EQ(items::find_separator(c.text), c.expected) << c.text;
}

// Where the first lines do not tell the separator, the item IDs do: the
// one separator that gives a column of digits on every row, or a refusal.
TEST(Separator, ATieOrAStrayQuoteIsSettledByTheIdsOrRefused) {
  struct tie_case {
    const char* what;
    std::string text;
    std::string outcome;  // keyword|gid of each row, or the refusal
  };
  std::string inches = "Stiefel 12\" rot;600123456789\n";
  for (int i = 0; i < 10; ++i)
    inches += "Stiefel, Größe " + std::to_string(40 + i) + ";60012345670" + std::to_string(i) + "\n";
  const std::vector<tie_case> cases{
      {"a comma in a headerless semicolon list", "Stiefel, rot;600123456789\n", "Stiefel, rot|600123456789\n"},
      {"a comma in every keyword", "关键词;宝贝ID\n雨靴, 红;1\n靴子, 蓝;2\n", "雨靴, 红|1\n靴子, 蓝|2\n"},
      {"an inch mark", inches, ""},
      {"no ID settles it", "a,b;c\n",
       "tie.csv: its fields may be separated by a comma or semicolon, and no one of them gives item IDs of digits on "
       "every row; choose the separator with --delimiter (in the window: Separator)"},
  };
  for (const tie_case& c : cases) {
    std::string got;
    const std::string error = error_of([&] {
      for (const items::item_row& r : read_all(c.text, {}, "tie.csv"))
        got += (r.fault ? said(r.fault) : r.keyword + "|" + r.gid) + "\n";
    });
    if (c.outcome.empty()) {
      // Every other row's ID whole.
      EXPECT_EQ(error, "(no error)") << c.what;
      EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 11) << c.what << got;
      // The mark's own row refused by the parser, named.
      EXPECT_EQ(got.substr(0, got.find('\n')), "a double quote inside a field that does not start with one") << c.what;
      EXPECT_NE(got.find("Stiefel, Größe 49|600123456709\n"), std::string::npos) << c.what << got;
    } else {
      EXPECT_EQ(error == "(no error)" ? got : error, c.outcome) << c.what;
    }
  }
  // Chosen, the separator is not guessed.
  items::read_options o;
  o.separator = ',';
  EXPECT_EQ(read_all("a,b;c\n", o, "tie.csv").at(0).gid, "b;c");
  // The line counts still decide where they differ.
  EXPECT_EQ(items::guess_separator("关键词;宝贝ID;价格\n雨靴;1;19,9\n").separator, ';');
  EXPECT_TRUE(items::guess_separator("关键词;宝贝ID;价格\n雨靴;1;19,9\n").sure);
}

TEST(Separator, FoundOrChosenTheRowsReadAlike) {
  const std::string tabs = "关键词\t宝贝ID\t价格\n雨靴\t1\t19,9\n\"靴子\t蓝\"\t2\t9\n";
  items::item_reader found = items::item_reader::from_memory(tabs, "tabs.txt");
  EXPECT_EQ(said(found.notices()), std::vector<std::string>{"fields separated by tabs"});
  const std::vector<items::item_row> rows = read_all(found);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].keyword, "靴子\t蓝");
  EXPECT_EQ(rows[1].gid, "2");
  // Chosen: said by whoever chose it, so no notice; a wrong choice finds no
  // header.
  items::read_options o;
  o.separator = '\t';
  items::item_reader chosen = items::item_reader::from_memory(tabs, "tabs.txt", o);
  EXPECT_TRUE(chosen.notices().empty());
  EXPECT_EQ(views(read_all(chosen)), views(rows));
  o.separator = ';';
  EXPECT_EQ(first_fault(read_all(tabs, o)), "row 1 (line 1): expected keyword,gid or keyword,gid,level, found 1 field");
}

TEST(Utf16, DecodesInAnyPiecesAndMarksWhatIsNotText) {
  const std::u16string text = u"\uFEFF关键词\t宝贝ID\r\n雨靴 \U0001F462\t1\r\n";
  std::string le, be;
  for (const char16_t unit : text) {
    le += static_cast<char>(unit & 0xFF);
    le += static_cast<char>(unit >> 8);
    be += static_cast<char>(unit >> 8);
    be += static_cast<char>(unit & 0xFF);
  }
  const std::string utf8 = "\xEF\xBB\xBF关键词\t宝贝ID\r\n雨靴 \xF0\x9F\x91\xA2\t1\r\n";
  EXPECT_EQ(items::utf16_to_utf8(le, false), utf8);
  EXPECT_EQ(items::utf16_to_utf8(be, true), utf8);
  // One byte at a time: characters and surrogate pairs cut anywhere.
  class bytewise final : public items::chunk_source {
   public:
    explicit bytewise(std::string s) : s_(std::move(s)) {}
    std::string_view next_chunk() override { return at_ < s_.size() ? std::string_view(s_).substr(at_++, 1) : ""; }

   private:
    std::string s_;
    std::size_t at_ = 0;
  };
  bytewise pieces(le);
  items::utf16_decoder decoder(pieces, false);
  std::string out;
  for (std::string_view p; !(p = decoder.next_chunk()).empty();) out += p;
  EXPECT_EQ(out, utf8);
  // A lone surrogate and an odd last byte are no text.
  EXPECT_EQ(items::utf16_to_utf8(std::string("a\0\x00\xD8"
                                             "b\0",
                                             6),
                                 false),
            "a\xFF"
            "b");
  EXPECT_EQ(items::utf16_to_utf8(std::string("a\0\x00\xDC", 4), false), "a\xFF");
  EXPECT_EQ(items::utf16_to_utf8(std::string("a\0b", 3), false), "a\xFF");
}

TEST(Utf16, ExcelsUnicodeTextIsReadWithItsRowsAndFaults) {
  const std::string list = to_utf16("关键词\t宝贝ID\r\n雨靴\t6.00123E+11\r\n靴子\t2\r\n");
  items::item_reader r = items::item_reader::from_memory(list, "unicode.txt");
  EXPECT_EQ(r.row_count(), 2u);
  const std::vector<items::item_row> rows = read_all(r);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(said(items::where(rows[0])) + ": " + said(rows[0].fault),
            "row 1 (line 2): column B (宝贝ID): 6.00123E+11 is an ID that Excel shortened to a number in scientific "
            "notation, its last digits lost; format the column as Text and enter the IDs again");
  EXPECT_EQ(rows[1].keyword, "靴子");
  // A broken character refuses its row only, named as UTF-16.
  std::string broken = to_utf16("关键词\t宝贝ID\n雨靴\t1\n");
  broken += std::string("\x00\xD8", 2) + to_utf16("\t2\n").substr(2);
  const std::vector<items::item_row> read = read_all(broken);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(said(read[0].fault), "");
  EXPECT_EQ(said(read[1].fault), "column A (关键词): the text is not valid UTF-16; save the list as CSV UTF-8");
}

}  // namespace
