// The out-dir while a batch writes into it: one batch at a time, index.csv
// true to the files there, temporary files of an interrupted batch removed
// and nothing else, and the files of an earlier batch left and counted.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "items/csv_parser.h"
#include "output/atomic_file.h"
#include "batch/batch_job.h"
#include "output/error.h"
#include "batch/folder_lock.h"
#include "batch/item_rows.h"
#include "batch/safe_name.h"
#include "support/readers.h"
#include "support/scratch_folder.h"
#include "support/decoders.h"
#include "wording/say.h"

namespace {

output::batch_settings settings_for(const std::string& out) {
  output::batch_settings s;
  s.out_dir = out;
  s.image.size = {100, 100};
  return s;
}

std::unique_ptr<output::item_rows> rows_of(const scratch_folder& dir, const std::string& csv) {
  write_bytes(dir / "items.csv", csv);
  return std::make_unique<output::item_rows>(dir / "items.csv");
}

void run_to_end(output::batch_job& job) {
  while (job.next()) {
  }
  job.finish();
}

std::string error_of_job(const output::batch_settings& s, const scratch_folder& dir) {
  try {
    output::batch_job job(s, rows_of(dir, "a,1\n"));
    run_to_end(job);
  } catch (const output::error& e) {
    return wording::say(e, wording::language::english);
  }
  return "(no error)";
}

// Sets a file's times, by default back to before the test, as if an
// earlier run had left it.
void age(const std::string& path, time_t when = 1'600'000'000) {
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(FolderLock, ASecondBatchIsRefusedWhileOneHoldsTheFolder) {
  const scratch_folder dir;
  const std::string out = dir / "out";
  std::filesystem::create_directory(out);
  std::optional<output::folder_lock> held(std::in_place, out);
  EXPECT_EQ(error_of_job(settings_for(out), dir), "another batch (process " + std::to_string(::getpid()) +
                                                      ") is writing into " + out +
                                                      "; wait until it ends, or choose another folder");
  EXPECT_EQ(dir.names("out"), std::vector<std::string>{".quorvane-batch.lock"}) << "nothing was made";

  // A holder in another process counts the same, and its lock ends with it.
  held.reset();
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const output::folder_lock lock(out);
    ::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_NE(error_of_job(settings_for(out), dir).find("(process " + std::to_string(child) + ")"), std::string::npos);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(error_of_job(settings_for(out), dir), "(no error)") << "the kernel let the lock go";
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.png", "index.csv"})) << "the lock file is removed";
  ::close(ready[0]);
  ::close(ready[1]);
}

// Every file made has its line, in order, read back field for field; the
// index reads as UTF-8 with its mark, and as an item list again.
TEST(BatchIndex, ListsEveryFileMadeWithWhatItHolds) {
  const scratch_folder dir;
  const std::string csv =
      utf8(u8"关键词,宝贝ID,容错等级\n\"雨靴, 新款\",A-1,h\n\"say \"\"hi\"\"\",2,\nbad,3,Z\n\"two lines\",4,q\n");
  output::batch_job job(settings_for(dir / "out"), rows_of(dir, csv));
  run_to_end(job);
  const std::string index = read_bytes(dir / "out/index.csv");
  ASSERT_TRUE(index.starts_with("\xEF\xBB\xBF"));
  const std::string search = "http://m.example.com/search_result.html?search_key=";
  std::vector<std::vector<std::string>> lines;
  for (const items::raw_record& r : items::parse_csv(index)) {
    std::vector<std::string> fields;
    for (const items::raw_field& f : r.fields) fields.push_back(f.text);
    lines.push_back(fields);
  }
  const std::vector<std::vector<std::string>> expected{
      {"row", "file", "keyword", "gid", "level", "content", "version", "copies"},
      {"1", "0001-A-1.png", utf8(u8"雨靴, 新款"), "A-1", "H", search + utf8(u8"雨靴, 新款&gid=A-1"), "8", "1"},
      {"2", "0002-2.png", "say \"hi\"", "2", "L", search + "say \"hi\"&gid=2", "4", "1"},
      {"4", "0004-4.png", "two lines", "4", "Q", search + "two lines&gid=4", "6", "1"},
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-A-1.png", "0002-2.png", "0004-4.png", "index.csv"}));
  for (std::size_t i = 1; i < expected.size(); ++i) {
    const std::string b = read_bytes(dir / ("out/" + expected[i][1]));
    EXPECT_TRUE(decoders::both_read(gray_from_rgb(rgb_from_png(字节集(b.begin(), b.end()))), expected[i][5]));
  }

  // index.csv is an item list too: keyword, gid and level by their headers.
  output::batch_job again(settings_for(dir / "again"), std::make_unique<output::item_rows>(dir / "out/index.csv"));
  run_to_end(again);
  EXPECT_EQ(again.made(), 3u);
  EXPECT_EQ(read_bytes(dir / "again/0001-A-1.png"), read_bytes(dir / "out/0001-A-1.png"));
  EXPECT_EQ(read_bytes(dir / "again/0003-4.png"), read_bytes(dir / "out/0004-4.png"));
}

// A batch that makes nothing leaves the index of the one before, which
// still describes the files there.
// The disk fills between a code and its line: the code goes again, so the
// index and the folder agree, and the message says what is on disk. A
// bound on file size stands in for the full disk: the index reaches it
// while each code is far below it.
TEST(BatchIndex, ACodeWhoseLineCannotBeWrittenDoesNotStay) {
  const scratch_folder dir;
  std::string csv;
  for (int i = 1; i <= 40; ++i) csv += std::string(150, 'k') + "," + std::to_string(i) + "\n";
  output::batch_job job(settings_for(dir / "out"), rows_of(dir, csv));
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  const rlimit small{4000, previous.rlim_max};
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  try {
    while (job.next()) {
    }
  } catch (const output::error& e) {
    message = wording::say(e, wording::language::english);
  }
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, old_handler);
  job.finish();

  std::vector<std::vector<std::string>> index;
  for (const items::raw_record& r : items::parse_csv(read_bytes(dir / "out/index.csv"))) {
    std::vector<std::string> fields;
    for (const items::raw_field& f : r.fields) fields.push_back(f.text);
    index.push_back(fields);
  }
  ASSERT_GT(index.size(), 2u);
  const std::size_t listed = index.size() - 1;
  std::vector<std::string> files;
  for (std::size_t i = 1; i < index.size(); ++i) files.push_back(index[i][1]);
  files.push_back("index.csv");
  EXPECT_EQ(dir.names("out"), files) << "every file listed, every line a file";
  const std::string stopped = output::batch_file_name(listed + 1, std::to_string(listed + 1), ".png");
  EXPECT_EQ(message, "cannot write " + (dir / "out/index.csv") + ": File too large; " + stopped +
                         " was removed again, as index.csv could not list it (the batch stops at row " +
                         std::to_string(listed + 1) + "; the " + std::to_string(listed) +
                         " codes made before it are in the folder, each listed in index.csv; make room or fix the "
                         "folder, and run the batch again)");
}

TEST(BatchIndex, ABatchThatMakesNothingLeavesTheEarlierIndex) {
  const scratch_folder dir;
  output::batch_job first(settings_for(dir / "out"), rows_of(dir, "a,1\n"));
  run_to_end(first);
  const std::string index = read_bytes(dir / "out/index.csv");
  output::batch_job second(settings_for(dir / "out"), rows_of(dir, "bad,2,Z\n"));
  run_to_end(second);
  EXPECT_EQ(second.made(), 0u);
  EXPECT_EQ(read_bytes(dir / "out/index.csv"), index);
  EXPECT_EQ(second.earlier_files(), 1u);
}

TEST(BatchFolder, RemovesOnlyItsOwnTemporaryFilesOlderThanTheBatch) {
  const scratch_folder dir;
  const std::string out = dir / "out";
  std::filesystem::create_directory(out);
  const std::vector<std::string> stale{".0007-7.png.tmp-AbC123", ".index.csv.tmp-x1Y2z3", ".0012.svg.tmp-000000",
                                       ".quorvane-probe-Qq9Zz0"};
  const std::vector<std::string> kept{
      ".notes.txt.tmp-abcdef",   // not a name a batch gives
      ".0007-7.png.tmp-AbC12",   // not mkstemp's six letters
      ".0007-7.png.tmp-AbC12!",  // nor these
      "0007-7.png.tmp-AbC123",   // not hidden
      ".0008-8.png.tmp-fresh1",  // newer than the batch
  };
  for (const std::string& name : stale) {
    write_bytes(out + "/" + name, "half");
    age(out + "/" + name);
  }
  for (const std::string& name : kept) {
    write_bytes(out + "/" + name, "x");
    age(out + "/" + name, name == ".0008-8.png.tmp-fresh1" ? ::time(nullptr) + 3600 : 1'600'000'000);
  }
  // The folder of the earlier batch: a temporary file is a file of its own.
  std::filesystem::create_directory(out + "/.0009-9.png.tmp-dir123");
  age(out + "/.0009-9.png.tmp-dir123");

  output::batch_job job(settings_for(out), rows_of(dir, "a,1\n"));
  EXPECT_EQ(job.removed_temporaries(), stale.size()) << "removed when the job takes the folder";
  run_to_end(job);
  std::vector<std::string> left = kept;
  left.insert(left.end(), {".0009-9.png.tmp-dir123", "0001-1.png", "index.csv"});
  std::sort(left.begin(), left.end());
  EXPECT_EQ(dir.names("out"), left);
}

TEST(BatchFolder, CountsTheFilesOfAnEarlierBatchThatItDoesNotReplace) {
  const scratch_folder dir;
  const std::string out = dir / "out";
  std::filesystem::create_directory(out);
  for (const std::string name : {"0001-1.png", "0002-old.png", "0005.svg", "12345-9.bmp", "notes.txt", "0001-1.PNG.bak",
                                 "001-1.png", "index.csv"})
    write_bytes(out + "/" + name, "old");
  std::filesystem::create_directory(out + "/0003-3.png");

  output::batch_job job(settings_for(out), rows_of(dir, "a,1\nb,2\n"));
  EXPECT_EQ(job.earlier_files(), 4u) << "before any row";
  run_to_end(job);
  EXPECT_EQ(job.earlier_files(), 3u) << "0001-1.png was replaced";
  EXPECT_EQ(read_bytes(out + "/0002-old.png"), "old");
  EXPECT_NE(read_bytes(out + "/0001-1.png"), "old");
}

TEST(BatchNames, WhatABatchMakesAndWhatItLeavesBehind) {
  for (const std::string name : {"0001-1.png", "0042-a_b.svg", "12345-9.bmp", "0007.png", "0003-...png"})
    EXPECT_TRUE(output::is_batch_file_name(name)) << name;
  for (const std::string& name :
       std::vector<std::string>{"001-1.png", "0001-.png", "0001_1.png", "0001-a b.png", "0001-1.txt", "index.csv",
                                "0001", ".0001-1.png", "0001-" + std::string(65, 'x') + ".png"})
    EXPECT_FALSE(output::is_batch_file_name(name)) << name;

  EXPECT_EQ(output::temporary_target(".0001-1.png.tmp-aB3dE9"), "0001-1.png");
  EXPECT_EQ(output::temporary_target(".index.csv.tmp-000000"), "index.csv");
  for (const std::string name : {"0001-1.png.tmp-aB3dE9", ".tmp-aB3dE9", "..tmp-aB3dE", ".x.tmp-aB3dE_", ".x.tmp-"})
    EXPECT_EQ(output::temporary_target(name), std::nullopt) << name;
  EXPECT_TRUE(output::is_probe_name(".quorvane-probe-aB3dE9"));
  EXPECT_FALSE(output::is_probe_name(".quorvane-probe-aB3dE"));
}

}  // namespace
