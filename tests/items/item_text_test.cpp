// What a keyword or an item ID may hold: control characters are refused
// with the row and the character named, a blank field is empty, and
// invisible or direction-changing characters are found for a warning.

#include <gtest/gtest.h>

#include "item_files.h"
#include "items/column_choice.h"
#include "items/item_text.h"
#include "wording/values.h"

namespace {

TEST(ItemText, ControlCharactersAndBlankFieldsAreFaults) {
  struct text_case {
    std::string text;
    std::string fault;  // "" for none
  };
  const std::string empty = "column B (gid) is empty; every row needs a keyword and an item ID";
  const auto holds = [](const std::string& what, int at) {
    return "column B (gid) holds " + what + " at character " + std::to_string(at) +
           ", which cannot go into an address; remove it";
  };
  const std::vector<text_case> cases{
      {"", empty},
      {"\t", empty},
      {" \t  ", empty},
      {"12\t34", holds("U+0009 (a tab)", 3)},
      {"12\n", holds("U+000A (a line feed)", 3)},
      {"\r\n12", holds("U+000D (a carriage return)", 1)},
      {"a\x01", holds("U+0001 (a control character)", 2)},
      {"\x1F", holds("U+001F (a control character)", 1)},
      {"7\x7F", holds("U+007F (DEL)", 2)},
      {"雨靴\xC2\x85", holds("U+0085 (a control character)", 3)},  // NEL, a C1 control
      {"雨靴 7", ""},
      {"1\xE2\x80\x8B"
       "2",
       ""},              // invisible, warned of elsewhere
      {"\xC2\xA0", ""},  // a no-break space is a character, not a blank
  };
  items::column_choice columns;
  columns.header = {"keyword", "gid"};
  for (const text_case& c : cases) {
    // Named as the reader names it: by the column's letters and header.
    std::optional<findings::finding> fault = items::cell_text_fault(c.text);
    if (fault) columns.name_column(*fault, 1);
    EXPECT_EQ(said(fault), c.fault) << c.text;
  }
}

TEST(ItemText, InvisibleAndDirectionChangingCharactersAreFoundOnce) {
  EXPECT_EQ(items::invisible_characters("1\xE2\x80\x8B"
                                        "2\xE2\x80\x8B"
                                        "3"),
            std::vector<char32_t>{0x200B});
  EXPECT_EQ(items::invisible_characters("\xEF\xBB\xBF"
                                        "7\xE2\x80\xAE"
                                        "89\xE2\x81\xA6"),
            (std::vector<char32_t>{0xFEFF, 0x202E, 0x2066}));
  EXPECT_EQ(items::invisible_characters("雨靴 7€"), std::vector<char32_t>{});
  EXPECT_EQ(wording::character_words(0x202E, wording::language::english), "U+202E (a direction-changing character)");
  EXPECT_EQ(wording::character_words(0x2060, wording::language::english), "U+2060 (an invisible character)");
  EXPECT_EQ(wording::character_words(0xFEFF, wording::language::english), "U+FEFF (a byte-order mark)");
}

// The rows of a list: each fault names its row, the rest are read.
TEST(ItemText, RowsWithControlCharactersAreRefusedByRow) {
  const std::vector<items::item_row> rows = read_all("keyword,gid\nboots,\t\n\"two\nlines\",9\nhat,\"1\x01\"\ncap,8\n");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(said(items::where(rows[0])) + ": " + said(rows[0].fault),
            "row 1 (line 2): column B (gid) is empty; every row needs a keyword and an item ID");
  EXPECT_EQ(said(items::where(rows[1])) + ": " + said(rows[1].fault),
            "row 2 (line 3): column A (keyword) holds U+000A (a line feed) at character 4, which cannot go into an "
            "address; remove it");
  EXPECT_EQ(said(items::where(rows[2])) + ": " + said(rows[2].fault),
            "row 3 (line 5): column B (gid) holds U+0001 (a control character) at character 2, which cannot go into "
            "an address; remove it");
  EXPECT_TRUE(rows[3].usable());
}

}  // namespace
