// The CSV records, read one at a time: from a text, and from a file in
// chunks so small that every record, quote and line break falls across
// chunk boundaries somewhere.

#include <gtest/gtest.h>

#include "output/csv_reader.h"
#include "output/error.h"
#include "scratch_folder.h"

namespace {

using fields = std::vector<std::string>;

// Calls next() until it returns an empty optional, so a reader that has hit the end yields nothing
// more; each record is moved out of the optional into the result.
std::vector<output::csv_record> all(output::csv_reader& reader) {
  std::vector<output::csv_record> out;
  while (auto r = reader.next()) out.push_back(std::move(*r));
  return out;
}

// The reader is given a string_view of text, so text must outlive it; here both end together when
// the function returns its records.
std::vector<output::csv_record> read_text(const std::string& text) {
  output::csv_reader reader{std::string_view(text)};
  return all(reader);
}

struct csv_case {
  const char* name;
  std::string text;
  std::vector<fields> records;
  std::vector<std::size_t> lines;
};

class CsvReader : public testing::TestWithParam<csv_case> {};

// ASSERT_EQ on the counts ends the check before the loop can index past c.records or c.lines;
// every record here must also carry an empty fault.
void expect_records(const std::vector<output::csv_record>& records, const csv_case& c) {
  ASSERT_EQ(records.size(), c.records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].fields, c.records[i]) << "record " << i;
    EXPECT_EQ(records[i].fault, "") << "record " << i;
    EXPECT_EQ(records[i].line, c.lines[i]) << "record " << i;
  }
}

TEST_P(CsvReader, ReadsTheRecords) { expect_records(read_text(GetParam().text), GetParam()); }

// The same cases are read from a file in chunks of 1, 2, 3, 5 and 7 bytes, so a CR LF pair, a
// doubled quote or the three BOM bytes are split between reads, and the reader must still report
// rereadable() afterwards.
TEST_P(CsvReader, ReadsTheSameFromAFileInSmallChunks) {
  const scratch_folder dir;
  write_bytes(dir / "rows.csv", GetParam().text);
  for (const std::size_t chunk : {1u, 2u, 3u, 5u, 7u, 65536u}) {
    SCOPED_TRACE("chunks of " + std::to_string(chunk));
    output::csv_reader reader(dir / "rows.csv", chunk);
    expect_records(all(reader), GetParam());
    EXPECT_TRUE(reader.rereadable());
  }
}

// The name lambda turns each case's name into the test's suffix, so each name must be unique and a
// valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReader,
    testing::Values(
        csv_case{"crlf_and_final_break", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        csv_case{"lf_no_final_break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        csv_case{"lone_cr", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        csv_case{"bom_is_skipped", "\xEF\xBB\xBFkeyword,gid\n", {{"keyword", "gid"}}, {1}},
        csv_case{"bom_alone", "\xEF\xBB\xBF", {}, {}},
        csv_case{"half_a_bom_is_text", "\xEF\xBBx,y", {{"\xEF\xBBx", "y"}}, {1}},
        csv_case{"quoted_comma_quote_and_break",
                 "\"rain, boots\",\"say \"\"hi\"\"\"\n\"two\r\nlines\",x\nnext,1\n",
                 {{"rain, boots", "say \"hi\""}, {"two\r\nlines", "x"}, {"next", "1"}},
                 {1, 2, 4}},
        csv_case{"empty_fields", ",\n,,\n\"\",a,\n", {{"", ""}, {"", "", ""}, {"", "a", ""}}, {1, 2, 3}},
        csv_case{"empty_lines_are_skipped", "\n\na,b\r\n\r\nc,d\n\n", {{"a", "b"}, {"c", "d"}}, {3, 5}},
        csv_case{"spaces_are_kept", " a , b ", {{" a ", " b "}}, {1}},
        csv_case{"utf8_inside", utf8(u8"雨靴,\"中文,ID\""), {{utf8(u8"雨靴"), utf8(u8"中文,ID")}}, {1}},
        csv_case{"nothing", "", {}, {}}),
    [](const testing::TestParamInfo<csv_case>& i) { return std::string(i.param.name); });

TEST(CsvReaderFaults, ABrokenRecordIsMarkedAndReadingGoesOn) {
  const auto records = read_text("a\"b,c\nok,1\n\"x\"y,2\nok,2\n\"open,3\nlost,4\n");
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].fault, "a double quote inside a field that does not start with one");
  EXPECT_EQ(records[1].fields, (fields{"ok", "1"}));
  EXPECT_EQ(records[1].line, 2u);
  EXPECT_EQ(records[2].fault, "text after the closing quote of a field");
  EXPECT_EQ(records[3].fields, (fields{"ok", "2"}));
  EXPECT_EQ(records[3].line, 4u);
  // An open quote swallows the rest of the file, as RFC 4180 reads it.
  EXPECT_EQ(records[4].fault, "a quoted field is not closed before the end of the file");
  EXPECT_EQ(records[4].line, 5u);
}

// A record can be no longer than any QR code's content could be; what is
// past the bound is read over, not kept, and the rows after it are whole.
TEST(CsvReaderFaults, ARecordTooLongToEncodeIsCutAndMarked) {
  const std::string huge(3 * output::csv_reader::longest_record, 'x');
  const std::string commas(2 * output::csv_reader::most_fields, ',');
  const auto records = read_text("a,1\n" + huge + ",2\n" + commas + "\nb,3\n");
  ASSERT_EQ(records.size(), 4u);
  // The message spells out the two bounds as fixed numbers, so it has to change together with
  // longest_record or most_fields.
  const std::string fault = "a row longer than 65536 bytes or with more than 1024 fields; no QR code holds that much";
  EXPECT_EQ(records[1].fault, fault);
  EXPECT_LE(records[1].fields.at(0).size(), output::csv_reader::longest_record);
  EXPECT_EQ(records[2].fault, fault);
  EXPECT_EQ(records[2].fields.size(), output::csv_reader::most_fields);
  EXPECT_EQ(records[3].fields, (fields{"b", "3"}));
  EXPECT_EQ(records[3].line, 4u);

  // An unclosed quote says so, however much it swallowed.
  const auto open = read_text("\"" + huge);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].fault, "a quoted field is not closed before the end of the file");
}

// Opening a path that cannot be read throws output::error at construction, with the path and the
// system's reason in the message.
TEST(CsvReaderFiles, MissingFilesAndFoldersAreClearErrors) {
  const scratch_folder dir;
  try {
    output::csv_reader reader(dir / "nope.csv");
    ADD_FAILURE() << "no error";
  } catch (const output::error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot read " + (dir / "nope.csv") + ": No such file or directory");
  }
  try {
    // The scratch folder itself is passed as the file path, which must fail with the directory
    // message.
    output::csv_reader reader(dir.path().string());
    ADD_FAILURE() << "no error";
  } catch (const output::error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot read " + dir.path().string() + ": Is a directory");
  }
}

}  // namespace
