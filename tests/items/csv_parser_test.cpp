// RFC 4180 records read a piece at a time: the cases of every CSV, faults
// with the line where they are, and pieces cut anywhere giving the same
// records.

#include "items/csv_parser.h"

#include <gtest/gtest.h>

#include <limits>

#include "item_files.h"
#include "items/byte_source.h"

namespace {

using fields = std::vector<std::string>;

fields texts(const items::raw_record& r) {
  fields out;
  for (const items::raw_field& f : r.fields) out.push_back(f.text);
  return out;
}

struct csv_case {
  const char* name;
  std::string text;
  std::vector<fields> records;
  std::vector<std::size_t> lines;
};

class CsvParser : public testing::TestWithParam<csv_case> {};

// The text handed out a byte at a time, so that every boundary falls
// inside something: a CR LF, a doubled quote, a byte-order mark.
class byte_by_byte final : public items::chunk_source {
 public:
  explicit byte_by_byte(std::string text) : text_(std::move(text)) {}
  std::string_view next_chunk() override {
    if (pos_ >= text_.size()) return {};
    return std::string_view(text_).substr(pos_++, 1);
  }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

std::vector<items::raw_record> parse_in_bytes(const std::string& text) {
  byte_by_byte in(text);
  items::csv_parser parser(in);
  items::column_filter everything;
  everything.other_cap = std::numeric_limits<std::size_t>::max();
  std::vector<items::raw_record> out;
  while (std::optional<items::raw_record> r = parser.next(everything)) out.push_back(std::move(*r));
  return out;
}

TEST_P(CsvParser, ReadsTheRecordsWholeAndInPieces) {
  const csv_case& c = GetParam();
  for (const auto& records : {items::parse_csv(c.text), parse_in_bytes(c.text)}) {
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(texts(records[i]), c.records[i]) << "record " << i;
      EXPECT_EQ(said(records[i].fault), "") << "record " << i;
      EXPECT_EQ(records[i].source, c.lines[i]) << "record " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParser,
    testing::Values(csv_case{"crlf_and_final_break", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
                    csv_case{"lf_no_final_break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
                    csv_case{"lone_cr", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}, {1, 2}},
                    csv_case{"bom_is_skipped", "\xEF\xBB\xBFkeyword,gid\n", {{"keyword", "gid"}}, {1}},
                    csv_case{"only_a_bom", "\xEF\xBB\xBF", {}, {}},
                    csv_case{"half_a_bom_is_text", "\xEF\xBBx,y", {{"\xEF\xBBx", "y"}}, {1}},
                    csv_case{"quoted_comma_quote_and_break",
                             "\"rain, boots\",\"say \"\"hi\"\"\"\n\"two\r\nlines\",x\nnext,1\n",
                             {{"rain, boots", "say \"hi\""}, {"two\r\nlines", "x"}, {"next", "1"}},
                             {1, 2, 4}},
                    csv_case{"empty_fields", ",\n,,\n\"\",a,\n", {{"", ""}, {"", "", ""}, {"", "a", ""}}, {1, 2, 3}},
                    csv_case{"empty_lines_are_skipped", "\n\na,b\r\n\r\nc,d\n\n", {{"a", "b"}, {"c", "d"}}, {3, 5}},
                    csv_case{"spaces_are_kept", " a , b ", {{" a ", " b "}}, {1}},
                    csv_case{"utf8_inside", "雨靴,\"中文,ID\"", {{"雨靴", "中文,ID"}}, {1}},
                    csv_case{"nothing", "", {}, {}}),
    [](const testing::TestParamInfo<csv_case>& i) { return std::string(i.param.name); });

TEST(CsvParserFaults, ABrokenRecordIsMarkedAndReadingGoesOn) {
  for (const auto& records : {items::parse_csv("a\"b,c\nok,1\n\"x\"y,2\nok,2\n\"open,3\nlost,4\n\nlost,5\n"),
                              parse_in_bytes("a\"b,c\nok,1\n\"x\"y,2\nok,2\n\"open,3\nlost,4\n\nlost,5\n")}) {
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(said(records[0].fault), "a double quote inside a field that does not start with one");
    EXPECT_EQ(texts(records[1]), (fields{"ok", "1"}));
    EXPECT_EQ(records[1].source, 2u);
    EXPECT_EQ(said(records[2].fault), "text after the closing quote of a field");
    EXPECT_EQ(texts(records[3]), (fields{"ok", "2"}));
    EXPECT_EQ(records[3].source, 4u);
    // An open quote swallows the rest of the text, as RFC 4180 reads it;
    // the report names the line where it opened and the lines lost.
    EXPECT_EQ(said(records[4].fault),
              "a quote opened on line 5 is never closed, so the 2 lines after it could not be read");
    EXPECT_EQ(records[4].source, 5u);
  }
}

TEST(CsvParserFaults, TheQuoteLineIsWhereItOpensNotWhereTheRecordStarts) {
  byte_by_byte in("a,\"two\nlines\",\"open\nx\n");
  items::csv_parser parser(in);
  const std::optional<items::raw_record> r = parser.next(items::column_filter{});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->source, 1u);
  EXPECT_EQ(said(r->fault), "a quote opened on line 2 is never closed, so the line after it could not be read");
  EXPECT_EQ(parser.unread_lines(), 1u);
  EXPECT_FALSE(parser.next(items::column_filter{}));
}

// Columns nobody reads are not kept, and a kept one only up to its cap:
// memory stays bounded whatever a field holds, and the record still ends
// where it should.
TEST(CsvParserFilter, KeepsOnlyWhatIsAskedAndMarksWhatIsCut) {
  const std::string big(100000, 'x');
  byte_by_byte in("a," + big + ",\"" + big + "\"\n2,b,c\n");
  items::csv_parser parser(in);
  items::column_filter keep;
  keep.caps = {0, 10, 5};
  const std::optional<items::raw_record> r = parser.next(keep);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->width, 3u);
  EXPECT_FALSE(r->blank);
  ASSERT_EQ(r->fields.size(), 3u);
  EXPECT_EQ(r->fields[0].text, "");
  EXPECT_EQ(r->fields[1].text, "xxxxxxxxxx");
  EXPECT_TRUE(r->fields[1].too_long);
  EXPECT_EQ(r->fields[2].text, "xxxxx");
  EXPECT_TRUE(r->fields[2].too_long);
  const std::optional<items::raw_record> next = parser.next(keep);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->source, 2u);
  EXPECT_EQ(next->fields[1].text, "b");
  EXPECT_FALSE(next->fields[1].too_long);
}

// A record of thousands of fields, kept or not, costs only the kept ones;
// it is still counted whole, and the next record starts where it should.
TEST(CsvParserFilter, ManyFieldsAreCountedNotKept) {
  byte_by_byte in(std::string(4096, ',') + "\nb,3\n");
  items::csv_parser parser(in);
  items::column_filter keep;
  keep.caps = {10, 10};
  const std::optional<items::raw_record> r = parser.next(keep);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->width, 4097u);
  EXPECT_EQ(r->fields.size(), 2u);
  EXPECT_TRUE(r->blank);
  const std::optional<items::raw_record> next = parser.next(keep);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->source, 2u);
  EXPECT_EQ(texts(*next), (fields{"b", "3"}));
}

}  // namespace
