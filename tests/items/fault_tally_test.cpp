// The faults of a list's rows told once per kind: rows fail alike when
// their faults are of one kind in one column (and, for a character, the
// same character), whatever else differs from row to row.

#include <gtest/gtest.h>

#include "item_files.h"
#include "items/fault_tally.h"

namespace {

TEST(FaultTally, RowsThatFailAlikeAreOneGroupWithTheirRows) {
  const std::vector<items::item_row> rows = read_all(
      "keyword,gid\n"
      "a,\"\t5\"\n"      // a tab in the ID, first character
      "b,\"5\t\"\n"      // and second: the same fault
      "c,\n"             // an empty ID
      ",6\n"             // an empty keyword: another column
      "d,6.00123E+11\n"  // IDs Excel shortened, each its own
      "e,7.5E+11\n"
      "f,600123456789.0\n"  // a decimal point added
      "g,\n"
      "h,\"8\n9\"\n");  // a line feed: another character
  items::fault_tally tally;
  for (const items::item_row& r : rows) {
    if (r.fault) tally.add(items::where(r), *r.fault);
  }
  // Another library's faults, given as text, are alike when their texts are.
  findings::finding later = items::where(rows.back());
  for (const char* text : {"the code could not be made", "out of memory", "the code could not be made"}) {
    ++later.row;
    tally.add(later, std::string(text));
  }

  struct told {
    std::string rows;
    std::string fault;  // a single row's own, or the group's
  };
  const std::vector<told> expected{
      {"1-2", "column B (gid) holds U+0009 (a tab), which cannot go into an address; remove it"},
      {"3, 8", "column B (gid) is empty; every row needs a keyword and an item ID"},
      {"4", "column A (keyword) is empty; every row needs a keyword and an item ID"},
      {"5-6",
       "column B (gid): IDs that Excel shortened to numbers in scientific notation, their last digits lost; "
       "format the column as Text and enter the IDs again"},
      {"7",
       "column B (gid): 600123456789.0 is an ID turned into a decimal number; remove the \".0\" or format the "
       "column as Text"},
      {"9", "column B (gid) holds U+000A (a line feed) at character 2, which cannot go into an address; remove it"},
      {"10, 12", "the code could not be made"},
      {"11", "out of memory"},
  };
  const std::vector<items::fault_tally::group>& groups = tally.groups();
  ASSERT_EQ(groups.size(), expected.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const items::fault_tally::group& g = groups[i];
    const std::string fault = !g.text.empty() ? g.text : said(g.rows.count() == 1 ? g.first : g.shared());
    EXPECT_EQ(g.rows.text(), expected[i].rows) << i;
    EXPECT_EQ(fault, expected[i].fault) << i;
    EXPECT_EQ(g.place.row, g.rows.first()) << i;
  }
  EXPECT_EQ(said(groups[2].place), "row 4 (line 5)");
  EXPECT_EQ(tally.rows_left_out(), 0u);
}

TEST(FaultTally, KindsPastTheOnesKeptAreOnlyCounted) {
  items::fault_tally tally;
  findings::finding place;
  place.what = findings::kind::row_place;
  for (std::size_t i = 0; i < items::fault_tally::kinds_kept + 3; ++i) {
    ++place.row;
    tally.add(place, "fault " + std::to_string(i));
  }
  EXPECT_EQ(tally.groups().size(), items::fault_tally::kinds_kept);
  EXPECT_EQ(tally.rows_left_out(), 3u);
}

}  // namespace
