// Batches: one file per row of a CSV file, bad rows reported by number
// while the rest go on, whole files only with index.csv listing them, and
// clear errors for a missing list or a folder that cannot be written.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/cli_run.h"
#include "images.h"
#include "batch/folder_lock.h"

namespace {

const std::string search = "http://m.example.com/search_result.html?search_key=";

std::string url(const std::string& keyword, const std::string& gid) { return search + keyword + "&gid=" + gid; }

gray_image read_image(const std::string& path) {
  const std::string bytes = read_bytes(path);
  if (path.ends_with(".png")) return gray_from_png(bytes);
  if (path.ends_with(".svg")) return gray_from_svg(bytes);
  return gray_from_bmp(bytes);
}

TEST(Batch, MakesTheRightFilesAndGoesOnAfterBadRows) {
  const scratch_folder dir;
  const std::string too_long(3000, 'a');
  const std::string csv =
      "\xEF\xBB\xBF"
      "Keyword,GID,Level\r\n" +
      utf8(
          u8"\"rain, boots\",A-1,\r\n"
          u8"\"say \"\"hi\"\"\",42,q\r\n"
          u8"雨靴,\"中文/ID 7\",H\r\n"
          u8"\"two\nlines\",9\r\n"
          u8"bad level,10,Z\r\n") +
      too_long + ",11,H\r\n" +
      "only-one-field\r\n"
      "tail,99\r\n";
  write_bytes(dir / "items.csv", csv);
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(r.status, 1) << "a row failed";
  EXPECT_EQ(r.out, "");

  EXPECT_EQ(dir.names("out"),
            (std::vector<std::string>{"0001-A-1.png", "0002-42.png", "0003-ID_7.png", "0008-99.png", "index.csv"}));
  const std::vector<std::pair<std::string, std::string>> expected{
      {"0001-A-1.png", url("rain, boots", "A-1")},
      {"0002-42.png", url("say \"hi\"", "42")},
      {"0003-ID_7.png", url(utf8(u8"雨靴"), utf8(u8"中文/ID 7"))},
      {"0008-99.png", url("tail", "99")},
  };
  for (const auto& [name, content] : expected) {
    const gray_image image = read_image(dir / ("out/" + name));
    EXPECT_EQ(image.width, 500) << name;
    EXPECT_TRUE(decoders::both_read(image, content)) << name;
  }

  // A browser drops a line break from an address: the keyword would reach
  // the shop as "twolines".
  const std::string line_break =
      "quorvane-cli: row 4 (line 5): column A (Keyword) holds U+000A (a line feed) at "
      "character 4, which cannot go into an address; remove it\n";
  const std::string bad_level =
      "quorvane-cli: row 5 (line 7): the code could not be made:\n" +
      utf8(u8"异常来源：[二维码模块]\n方法名称：创建二维码()\n异常信息：容错等级必须为L、M、Q、H四个之一。\n");
  const std::string long_row = "quorvane-cli: row 6 (line 8): the code could not be made:\n" +
                               utf8(u8"异常来源：[编码类]\n方法名称：初始化二维码()\n异常信息：\n") +
                               "(this text has 3058 bytes in UTF-8; the largest QR code, version 40, holds at most "
                               "1273 at level H and 2953 at level L)\n";
  const std::string no_gid =
      "quorvane-cli: row 7 (line 9): column B (GID) is empty; every row needs a keyword and an "
      "item ID\n";
  const std::string spaces =
      "quorvane-cli: warning: a space in the keyword of rows 1 and 2 may end the address for scanners that stop at a "
      "space (--escape percent-encodes it)\n"
      "quorvane-cli: warning: a space in the item ID of row 3 may end the address for scanners that stop at a space "
      "(--escape percent-encodes it)\n";
  const std::string not_digits =
      "quorvane-cli: warning: the item IDs of rows 1 and 3 are not all digits; check that they are the shop's item "
      "IDs\n";
  EXPECT_EQ(r.err,
            line_break + bad_level + long_row + no_gid + spaces + not_digits + "quorvane-cli: 4 of 8 rows failed\n");
}

// Invisible characters are kept, and warned of once for each kind with the
// rows that have it.
TEST(Batch, InvisibleCharactersAreWarnedOfByRow) {
  const scratch_folder dir;
  const std::string zero_width = utf8(u8"\u200B");
  const std::string turn = utf8(u8"\u202E");
  write_bytes(dir / "items.csv",
              "keyword,gid\nboots,1" + zero_width + "\nhat,2\ncap" + turn + ",3" + zero_width + "\n");
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(
      r.err,
      "quorvane-cli: warning: U+202E (a direction-changing character) in the keyword of row 3 goes into the code "
      "unseen and turns the text after it around; remove it if it is not meant to be there\n"
      "quorvane-cli: warning: U+200B (a zero-width space) in the item ID of rows 1 and 3 goes into the code "
      "unseen; remove it if it is not meant to be there\n"
      "quorvane-cli: warning: the item IDs of rows 1 and 3 are not all digits; check that they are the shop's item "
      "IDs\n");
  EXPECT_TRUE(decoders::both_read(read_image(dir / "out/0003-3.png"), url("cap" + turn, "3" + zero_width)));
}

TEST(Batch, LevelsSizeAndEveryFormat) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "boots,1\nhat,2,h\n");
  for (const std::string format : {"png", "bmp", "svg"}) {
    const std::string out = dir / format;
    const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", out, "--format", format, "--level", "M",
                                  "--size", "301x333", "--host", "shop.test"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(dir.names(format), (std::vector<std::string>{"0001-1." + format, "0002-2." + format, "index.csv"}));
    for (const auto& [name, keyword, gid] : {std::tuple{"0001-1.", "boots", "1"}, std::tuple{"0002-2.", "hat", "2"}}) {
      const gray_image image = read_image(out + "/" + name + format);
      EXPECT_EQ(std::make_pair(image.width, image.height), std::make_pair(301, 333));
      EXPECT_TRUE(decoders::both_read(
          image, "http://shop.test/search_result.html?search_key=" + std::string(keyword) + "&gid=" + gid));
    }
  }
  // The same rows as single codes give the same pixels.
  const cli_result single = run_cli(
      {"--keyword", "hat", "--gid", "2", "--host", "shop.test", "--level", "h", "--size", "301x333", "-o", "-"});
  EXPECT_EQ(read_bytes(dir / "bmp/0002-2.bmp"), single.out);
}

TEST(Batch, WithoutAHeaderTheFirstLineIsARow) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "boots,1\n");
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.png", "index.csv"}));
  EXPECT_TRUE(decoders::both_read(read_image(dir / "out/0001-1.png"), url("boots", "1")));
}

TEST(Batch, BrokenCsvRowsAreReportedAndTheRestIsMade) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "keyword,gid\nfine,1\nbro\"ken,2\nalso_fine,3\n\"never closed,4\nlost,5\n\nlost,6\n");
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.png", "0003-3.png", "index.csv"}));
  // The quote that swallows the rest of the file is named by the line
  // where it opens, and the lines it swallowed are counted at the end.
  EXPECT_EQ(r.err,
            "quorvane-cli: row 2 (line 3): a double quote inside a field that does not start with one\n"
            "quorvane-cli: row 4 (line 5): a quote opened on line 5 is never closed, so the 2 lines after it could "
            "not be read\n"
            "quorvane-cli: 2 of 4 rows failed, and 2 lines after row 4 could not be read at all (a quote that is "
            "never closed)\n");
}

TEST(Batch, ASizeTooSmallFailsEveryRowThatNeedsMore) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "a,1\n");
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out", "--size", "30x30"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("row 1 (line 1): the size 30x30 is too small"), std::string::npos) << r.err;
  EXPECT_TRUE(dir.names("out").empty());
}

// On a terminal the batch draws a bar that ends full; the bad rows are
// reported after it, each report on a line of its own.
TEST(Batch, DrawsAProgressBarOnATerminal) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "boots,1\nhat,2,X\ncoat,3\n");
  const cli_result r = run_cli_on_terminal({"--batch", dir / "items.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("\r[", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("\r[##############################] 3/3\x1b[K\r\nquorvane-cli: row 2 "), std::string::npos)
      << r.err;
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.png", "0003-3.png", "index.csv"}));
}

TEST(Batch, AFileWithoutRowsIsAnErrorAndMakesNothing) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "\xEF\xBB\xBFkeyword,gid\r\n");
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quorvane-cli: " + (dir / "items.csv") + " has no rows\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

TEST(Batch, AMissingCsvIsAClearError) {
  const scratch_folder dir;
  const cli_result r = run_cli({"--batch", dir / "nope.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quorvane-cli: cannot read " + (dir / "nope.csv") + ": No such file or directory\n");
  EXPECT_TRUE(dir.names().empty()) << "the folder is not made for nothing";

  std::filesystem::create_directory(dir / "folder.csv");
  const cli_result folder = run_cli({"--batch", dir / "folder.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "quorvane-cli: cannot read " + (dir / "folder.csv") + ": Is a directory\n");
}

TEST(Batch, AnOutDirThatCannotBeWrittenIsAClearError) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "a,1\n");
  write_bytes(dir / "file", "x");
  for (const std::string& out : {dir / "file", dir / "file/sub"}) {
    const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", out});
    EXPECT_EQ(r.status, 1) << out;
    EXPECT_TRUE(r.err.starts_with("quorvane-cli: cannot make the folder " + out + ": ")) << r.err;
    EXPECT_EQ(r.err.find("row"), std::string::npos) << "no row is tried";
  }
  if (::geteuid() != 0) {  // root writes into read-only folders anyway
    std::filesystem::create_directory(dir / "locked");
    std::filesystem::permissions(dir / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "locked"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quorvane-cli: cannot write into the folder " + (dir / "locked") + ": Permission denied\n");
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
  }
}

TEST(Batch, AnExistingFolderIsUsedAndOldFilesAreReplaced) {
  const scratch_folder dir;
  std::filesystem::create_directory(dir / "out");
  write_bytes(dir / "out/0001-1.png", "old");
  write_bytes(dir / "items.csv", "new,1\n");
  ASSERT_EQ(run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out"}).status, 0);
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.png", "index.csv"}));
  EXPECT_TRUE(decoders::both_read(read_image(dir / "out/0001-1.png"), url("new", "1")));
}

// One batch a folder: a second one is refused while the first runs,
// naming the first's process, and makes nothing; once the first has ended,
// however it ended, the folder is free.
TEST(Batch, ASecondBatchIntoTheSameFolderIsRefusedWhileOneRuns) {
  const scratch_folder dir;
  const std::string out = dir / "out";
  write_bytes(dir / "other.csv", "other,999999\n");
  const pid_t first = start_long_batch(dir, out, 5);
  const auto refusal = [&](pid_t holder) {
    return "quorvane-cli: another batch (process " + std::to_string(holder) + ") is writing into " + out +
           "; wait until it ends, or choose another folder\n";
  };
  const cli_result second = run_cli({"--batch", dir / "other.csv", "--out-dir", out});
  ::kill(first, SIGKILL);
  int status = 0;
  ::waitpid(first, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the first batch was over before the second";
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, refusal(first));
  EXPECT_FALSE(std::filesystem::exists(out + "/0001-999999.png"));

  {
    const output::folder_lock held(out);
    const cli_result third = run_cli({"--batch", dir / "other.csv", "--out-dir", out});
    EXPECT_EQ(third.status, 1);
    EXPECT_EQ(third.err, refusal(::getpid()));
  }
  const cli_result after = run_cli({"--batch", dir / "other.csv", "--out-dir", out});
  EXPECT_EQ(after.status, 0) << after.err;
  EXPECT_TRUE(std::filesystem::exists(out + "/0001-999999.png"));
}

// Rows are read as they are made, a chunk of the file at a time: broken
// rows far into a large file, and a quoted line break across a chunk's
// end, are reported with their numbers while every other row is made.
TEST(Batch, ALargeFileStreamsAndItsBrokenRowsAreReportedAlone) {
  const scratch_folder dir;
  std::string csv = "keyword,gid\n";
  const std::string filler(100, 'k');
  std::size_t line = 2;
  std::vector<std::size_t> broken_lines;
  for (int row = 1; row <= 1300; ++row, ++line) {
    if (row == 900) {
      csv += "bro\"ken,900\n";
      broken_lines.push_back(line);
    } else if (row == 1250) {
      csv += "only-one-field\n";
      broken_lines.push_back(line);
    } else if (row == 800) {
      csv += "\"two-lines\",800,\"a note\non two lines\"\n";  // a line break is no keyword's
      ++line;
    } else {
      csv += filler + std::to_string(row) + "," + std::to_string(row) + "\n";
    }
  }
  ASSERT_GT(csv.size(), 2 * 65536u) << "the broken rows lie past the first chunks";
  write_bytes(dir / "items.csv", csv);
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out", "--size", "60x60"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quorvane-cli: row 900 (line " + std::to_string(broken_lines[0]) +
                       "): a double quote inside a field that does not start with one\n"
                       "quorvane-cli: row 1250 (line " +
                       std::to_string(broken_lines[1]) +
                       "): column B (gid) is empty; every row needs a keyword and an item ID\n"
                       "quorvane-cli: 2 of 1300 rows failed\n");
  const std::vector<std::string> names = dir.names("out");
  EXPECT_EQ(names.size(), 1299u);
  EXPECT_EQ(names[names.size() - 2], "1300-1300.png");
  EXPECT_TRUE(
      decoders::both_read(decoders::enlarged(read_image(dir / "out/0800-800.png"), 8), url("two-lines", "800")));
  EXPECT_TRUE(
      decoders::both_read(decoders::enlarged(read_image(dir / "out/1300-1300.png"), 8), url(filler + "1300", "1300")));
}

// The options of a single code apply to every row.
TEST(Batch, QuietZoneColoursAndPhysicalSizeApplyToEveryRow) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "boots,1\nhat,2\n");
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out", "--format", "svg", "--size",
                                "15mm", "--dpi", "300", "--quiet-zone", "4", "--dark", "003300"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "quorvane-cli: warning: 2 of 2 codes have modules under 0.4 mm (the smallest 0.34 mm); phones at "
            "hand distance struggle below 0.4 mm: give a larger --size or a lower --level\n");
  for (const std::string name : {"0001-1.svg", "0002-2.svg"}) {
    const std::string svg = read_bytes(dir / ("out/" + name));
    EXPECT_NE(svg.find("width=\"15mm\" height=\"15mm\" viewBox=\"0 0 177 177\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<path fill=\"#003300\""), std::string::npos);
  }
}

}  // namespace
