// Bad input for quorvane-cli, run as the real program: each case gets a
// clear error with the right exit status and leaves no file behind, not
// even a temporary one.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/decoders.h"

namespace {

// One bad-input run: the arguments before the output option, the text piped to standard input, the
// expected exit status and a piece that must appear in standard error.
struct cli_case {
  const char* name;
  std::vector<std::string> args;  // -o DIR/code.png is added
  std::string input;
  int status;
  std::string says;  // part of stderr
};

// Each case runs in a folder of its own, so an empty listing afterwards proves that neither the
// output file nor any temporary file was made.
TEST(CliBadInput, EachGetsAClearErrorAndNothingIsWritten) {
  const std::string report_start = utf8(u8"异常来源：[");
  // Exit status 2 marks a --size that does not parse as WxH in range (zero, negative, overflowing,
  // past 16384, non-numeric or without x); 1 marks input that parses but cannot be drawn, such as
  // 1x1, below the 25x25 minimum. Each too-long text is one byte past the largest that fits at its
  // level (2953, 2331, 1663, 1273).
  const std::vector<cli_case> cases{
      {"invalid UTF-8 text", {"--text", "ab\xFF"}, "", 1, "--text is not valid UTF-8"},
      {"truncated UTF-8 keyword", {"--keyword", "\xE9\x9B", "--gid", "1"}, "", 1, "--keyword is not valid UTF-8"},
      {"invalid UTF-8 gid", {"--keyword", "k", "--gid", "\xC0\x80"}, "", 1, "--gid is not valid UTF-8"},
      {"invalid UTF-8 level", {"--text", "a", "--level", "\xFF"}, "", 1, "--level is not valid UTF-8"},
      {"invalid UTF-8 on stdin", {"--text", "-"}, "a\x80z", 1, "standard input is not valid UTF-8"},
      {"only spaces", {"--text", utf8(u8" 　 ")}, "", 1, utf8(u8"没有编码内容")},
      {"too long at L", {"--text", std::string(2954, 'a'), "--level", "L"}, "", 1, utf8(u8"初始化二维码")},
      {"too long at M", {"--text", std::string(2332, 'a'), "--level", "M"}, "", 1, utf8(u8"初始化二维码")},
      {"too long at Q", {"--text", std::string(1664, 'a'), "--level", "q"}, "", 1, utf8(u8"初始化二维码")},
      {"too long at H", {"--text", std::string(1274, 'a'), "--level", "H"}, "", 1, utf8(u8"初始化二维码")},
      {"size 0", {"--text", "a", "--size", "0x0"}, "", 2, "--size wants WxH"},
      {"size -1", {"--text", "a", "--size", "-1x-1"}, "", 2, "--size wants WxH"},
      {"size 1", {"--text", "a", "--size", "1x1"}, "", 1, "the smallest size that fits is 25x25"},
      {"huge size", {"--text", "a", "--size", "99999999999999999999x500"}, "", 2, "--size wants WxH"},
      {"past the largest size", {"--text", "a", "--size", "16385x16385"}, "", 2, "--size wants WxH"},
      {"non-numeric size", {"--text", "a", "--size", "wide x tall"}, "", 2, "--size wants WxH"},
      {"size without x", {"--text", "a", "--size", "500"}, "", 2, "--size wants WxH"},
  };
  for (const cli_case& c : cases) {
    SCOPED_TRACE(c.name);
    const scratch_folder dir;
    std::vector<std::string> args = c.args;
    // dir / "code.png" gives a std::string, so it goes straight into the argument list; the output
    // option comes after the case's own arguments.
    args.insert(args.end(), {"-o", dir / "code.png"});
    const cli_result r = run_cli(args, c.input);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // The output was sent to a file, so anything on standard output would be stray text.
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(dir.names().empty()) << "something was written";
  }
}

// --text - reads the text from standard input, and -o - writes the image to standard output, where
// both decoders must read back all four bytes, NULs included.
TEST(CliBadInput, NulBytesFromStandardInputAreEncoded) {
  // The length argument keeps the NUL bytes; a bare literal would end the text at the first NUL.
  const std::string text("A\0B\0", 4);
  const cli_result r = run_cli({"--text", "-", "--size", "300x300", "-o", "-"}, text);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(decoders::both_read_bmp(std::vector<std::uint8_t>(r.out.begin(), r.out.end()), text));
}

// A CSV file holds text; NUL bytes make it a binary file, which is no
// item list, whatever its name.
TEST(CliBadInput, NulBytesMakeACsvFileABinaryFile) {
  const scratch_folder dir;
  // The 8-byte length keeps both NUL bytes in the file.
  write_bytes(dir / "items.csv", std::string("a\0b,1\0x\n", 8));
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out", "--format", "bmp"});
  EXPECT_EQ(r.status, 1);
  // The whole error text is compared: the program name, the path, then the message, ended by one
  // newline.
  EXPECT_EQ(r.err, "quorvane-cli: " + (dir / "items.csv") +
                       ": this is a binary file, not CSV text (it holds NUL bytes); choose a CSV or .xlsx file\n");
  // The CLI rejects the file before it makes the output folder.
  EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

TEST(CliBadInput, ADirectoryInPlaceOfTheOutputFileStaysAsItWas) {
  const scratch_folder dir;
  std::filesystem::create_directory(dir / "code.png");
  const cli_result r = run_cli({"--text", "a", "-o", dir / "code.png"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write " + (dir / "code.png")), std::string::npos) << r.err;
  // Nothing beside the directory is left, so no temporary file was made next to it.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"code.png"})) << "no temporary file is left";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "code.png"));
  // The directory is also left empty inside.
  EXPECT_TRUE(dir.names("code.png").empty());
}

TEST(CliBadInput, RaggedAndBrokenRowsFailAloneAndLeaveNoHalfFiles) {
  const scratch_folder dir;
  // Rows are counted after the header: row 1 is "one,1", row 2 lacks a column, row 3 has an extra
  // one, row 4 starts with a byte of no encoding, row 5 holds 3000 bytes of text and row 6 opens a
  // quote that never closes.
  write_bytes(dir / "items.csv",
              "keyword,gid\r\n"
              "one,1\r\n"
              "lonely\r\n"
              "a,2,L,extra\r\n"
              "\xFF,3\r\n" +
                  std::string(3000, 'x') +
                  ",4\r\n"
                  "\"open quote,5\r\n");
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out", "--format", "bmp"});
  // One failed row is enough for status 1, though the good rows are still written.
  EXPECT_EQ(r.status, 1);
  // Under a header a column more is ignored (row 3); a column less, a
  // byte of no encoding, a text too long and an open quote are not.
  for (const std::string row : {"row 2 ", "row 4 ", "row 5 ", "row 6 "})
    EXPECT_NE(r.err.find("quorvane-cli: " + row), std::string::npos) << row << r.err;
  // Only rows 1 and 3 give images, named by the row number in four digits and then the gid, so the
  // gaps show which rows failed.
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.bmp", "0003-2.bmp", "index.csv"}));
  const std::string first = read_bytes(dir / "out/0001-1.bmp");
  // The decoded text is a search address built from the row's keyword and gid.
  EXPECT_TRUE(decoders::both_read_bmp(std::vector<std::uint8_t>(first.begin(), first.end()),
                                      "http://m.example.com/search_result.html?search_key=one&gid=1"));

  // An empty file makes nothing, not even the folder, and says so.
  write_bytes(dir / "empty.csv", "");
  // No --format is given; the run fails on the empty file before making anything.
  const cli_result empty = run_cli({"--batch", dir / "empty.csv", "--out-dir", dir / "none"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.err.find("has no rows"), std::string::npos) << empty.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "none"));
}

}  // namespace
