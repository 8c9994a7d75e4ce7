// Files are whole or absent, and reach the disk the way the tool says: a
// batch syncs its folder's file system once at the end and no file on its
// own; a single file starts its write-back before taking its name. The
// system calls are watched with strace, since a kernel crash cannot be
// part of a test; a killed batch shows what a crash of the tool leaves.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>

#include "support/cli_run.h"
#include "images.h"
#include "items/csv_parser.h"

namespace {

// How often each of the sync calls was made by the program, run under
// strace with the arguments.
std::map<std::string, int> sync_calls(const std::vector<std::string>& args) {
  const scratch_folder trace;
  // LeakSanitizer cannot work under ptrace; the sanitized suite finds
  // leaks everywhere else.
  std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f -qq -o " + (trace / "calls") +
                        " -e trace=fsync,fdatasync,syncfs,sync,sync_file_range " QUORVANE_CLI;
  for (const std::string& a : args) command += " '" + a + "'";
  command += " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {{"failed", 1}};
  std::map<std::string, int> calls;
  const std::string text = read_bytes(trace / "calls");
  for (const char* name : {"fsync(", "fdatasync(", "syncfs(", "sync(", "sync_file_range("}) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
      if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n') ++calls[std::string(name, std::strlen(name) - 1)];
    }
  }
  return calls;
}

bool have_strace() { return std::system("strace -V >/dev/null 2>&1") == 0; }

TEST(Durability, ABatchSyncsOnceAtTheEnd) {
  if (!have_strace()) GTEST_SKIP() << "strace is not installed (scripts/deps installs it)";
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "a,1\nb,2\nc,3\nd,4\ne,5\n");
  const auto calls = sync_calls({"--batch", dir / "items.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(calls, (std::map<std::string, int>{{"syncfs", 1}}));
  EXPECT_EQ(dir.names("out").size(), 6u) << "five codes and index.csv";
  // A label sheet is one file of the batch, made durable the same way.
  const auto sheet = sync_calls({"--batch", dir / "items.csv", "--sheet", "a4-3x8", "-o", dir / "s.pdf"});
  EXPECT_EQ(sheet, (std::map<std::string, int>{{"syncfs", 1}}));
  EXPECT_TRUE(std::filesystem::exists(dir / "s.pdf"));
}

TEST(Durability, ASingleFileStartsItsWriteBackAndDoesNotWait) {
  if (!have_strace()) GTEST_SKIP() << "strace is not installed (scripts/deps installs it)";
  const scratch_folder dir;
  const auto calls = sync_calls({"--text", "one", "-o", dir / "one.png"});
  EXPECT_EQ(calls, (std::map<std::string, int>{{"sync_file_range", 1}}));
  EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(dir / "one.png")), "one"));
}

// index.csv as records of fields, its header first.
std::vector<std::vector<std::string>> index_records(const std::string& path) {
  std::vector<std::vector<std::string>> out;
  for (const items::raw_record& r : items::parse_csv(read_bytes(path))) {
    std::vector<std::string> fields;
    for (const items::raw_field& f : r.fields) fields.push_back(f.text);
    out.push_back(fields);
  }
  return out;
}

// A batch ended by a signal halfway: every file with its final name is
// whole, and index.csv lists only files that are there. SIGTERM lets the
// tool finish the row under way, its file landed with its line in the
// index, and stop there (exit status 143), its lock file removed; SIGKILL cannot, so
// a hidden temporary file and the lock file may stay, and the one file
// landing at that moment may miss its line, never a half file under a
// final name. The next batch into the folder removes the temporary files,
// takes the folder although its lock file is there, and counts the files
// it leaves.
TEST(Durability, AKilledBatchLeavesWholeFilesAndATrueIndex) {
  for (const int signal_number : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal_number == SIGTERM ? "SIGTERM" : "SIGKILL");
    const scratch_folder dir;
    const std::string out = dir / "out";
    const pid_t pid = start_long_batch(dir, out, 25);
    ::kill(pid, signal_number);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // SIGTERM stops the batch as Ctrl+C does, after the row under way.
    if (signal_number == SIGTERM) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << "the batch was over before the signal";
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << "the batch was over before the signal";
    }

    std::set<std::string> files;
    std::size_t temporaries = 0;
    for (const std::string& name : dir.names("out")) {
      if (name.starts_with(".")) {
        EXPECT_EQ(signal_number, SIGKILL) << "left behind: " << name;
        if (name != ".quorvane-batch.lock") {
          EXPECT_NE(name.find(".png.tmp-"), std::string::npos) << name;
          ++temporaries;
        }
        continue;
      }
      if (name == "index.csv") continue;
      // Every file reads to its end; every fifth is scanned too.
      const gray_image image = gray_from_png(read_bytes(out + "/" + name));
      ASSERT_EQ(image.width, 1000) << name;
      const std::size_t dash = name.find('-');
      const std::string number = name.substr(dash + 1, name.size() - dash - 5);
      if (std::stoi(number) % 5 == 0) {
        EXPECT_TRUE(decoders::both_read(
            image, "http://m.example.com/search_result.html?search_key=keyword " + number + "&gid=" + number))
            << name;
      }
      files.insert(name);
    }
    EXPECT_GE(files.size(), 20u);

    const auto index = index_records(out + "/index.csv");
    ASSERT_FALSE(index.empty());
    std::set<std::string> listed;
    for (std::size_t i = 1; i < index.size(); ++i) {
      ASSERT_EQ(index[i].size(), 8u);
      EXPECT_TRUE(files.contains(index[i][1])) << index[i][1] << " is listed but not there";
      EXPECT_EQ(index[i][0], std::to_string(i));
      EXPECT_EQ(index[i][5], "http://m.example.com/search_result.html?search_key=keyword " + std::to_string(i) +
                                 "&gid=" + std::to_string(i));
      listed.insert(index[i][1]);
    }
    std::vector<std::string> unlisted;
    std::set_difference(files.begin(), files.end(), listed.begin(), listed.end(), std::back_inserter(unlisted));
    if (signal_number == SIGTERM) {
      EXPECT_TRUE(unlisted.empty()) << unlisted.front();
    } else {
      ASSERT_LE(unlisted.size(), 1u);
      if (!unlisted.empty()) {
        EXPECT_EQ(unlisted.front(), *files.rbegin()) << "only the file landing at the kill";
      }
    }

    // As a killed batch leaves it, older than the next run.
    write_bytes(out + "/.0033-33.png.tmp-Xy12Ab", "half a file");
    const timespec old[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (out + "/.0033-33.png.tmp-Xy12Ab").c_str(), old, 0), 0);
    ++temporaries;
    write_bytes(dir / "three.csv", "k1,1\nk2,2\nk3,3\n");
    const cli_result next = run_cli({"--batch", dir / "three.csv", "--out-dir", out, "--size", "100x100"});
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(next.err, "quorvane-cli: removed " + std::to_string(temporaries) +
                            (temporaries == 1 ? " temporary file" : " temporary files") +
                            " that an interrupted batch left in " + out +
                            "\nquorvane-cli: " + std::to_string(files.size() - 3) + " files of an earlier batch in " +
                            out + " were left as they were (this batch did not make them)\n");
    for (const std::string& name : dir.names("out")) EXPECT_FALSE(name.starts_with(".")) << name;
    EXPECT_EQ(index_records(out + "/index.csv").size(), 4u);
  }
}

// A label sheet killed halfway leaves no PDF under its name: SIGTERM
// stops it as Ctrl+C does, the labels made kept whole in s-未完成.pdf and
// no temporary file left; SIGKILL may leave only a temporary file.
TEST(Durability, AKilledSheetLeavesNoHalfPdf) {
  for (const int signal_number : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal_number == SIGTERM ? "SIGTERM" : "SIGKILL");
    const scratch_folder dir;
    std::string rows;
    for (int i = 1; i <= 20000; ++i) rows.append("keyword ").append(std::to_string(i)).append(",1\n");
    write_bytes(dir / "items.csv", rows);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::execl(QUORVANE_CLI, QUORVANE_CLI, "--batch", (dir / "items.csv").c_str(), "--sheet", "a4-3x8", "-o",
              (dir / "s.pdf").c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Until the PDF is being written.
    for (int waited = 0; dir.names().size() < 2 && waited < 10000; ++waited) ::usleep(2000);
    ::usleep(100000);
    ::kill(pid, signal_number);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // SIGTERM stops the batch as Ctrl+C does, after the row under way.
    if (signal_number == SIGTERM) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << "the batch was over before the signal";
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << "the batch was over before the signal";
    }
    for (const std::string& name : dir.names()) {
      if (name == "items.csv") continue;
      if (signal_number == SIGTERM) {
        EXPECT_EQ(name, utf8(u8"s-未完成.pdf")) << "left: " << name;
        EXPECT_TRUE(read_bytes(dir / name).ends_with("%%EOF\n")) << name;
      } else {
        EXPECT_TRUE(name.starts_with(".s.pdf.tmp-")) << name;
      }
    }
  }
}

}  // namespace
