// Files are whole or absent, and reach the disk the way the tool says: a
// batch syncs its folder's file system once at the end and no file on its
// own; a single file starts its write-back before taking its name. The
// system calls are watched with strace, since a kernel crash cannot be
// part of a test; a killed batch shows what a crash of the tool leaves.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "cli_run.h"
#include "images.h"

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
  EXPECT_EQ(dir.names("out").size(), 5u);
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
  EXPECT_EQ(decode(gray_from_png(read_bytes(dir / "one.png"))), std::vector<std::string>{"one"});
}

// A batch ended by a signal halfway: every file with its final name is
// whole. SIGTERM lets the tool remove the temporary file it was writing;
// SIGKILL cannot, so a hidden temporary file may stay, never a half file
// under a final name.
TEST(Durability, AKilledBatchLeavesOnlyWholeFiles) {
  for (const int signal_number : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal_number == SIGTERM ? "SIGTERM" : "SIGKILL");
    const scratch_folder dir;
    std::string rows;
    for (int i = 1; i <= 4000; ++i) rows += "keyword " + std::to_string(i) + "," + std::to_string(i) + "\n";
    write_bytes(dir / "items.csv", rows);
    const std::string out = dir / "out";
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::execl(QUORVANE_CLI, QUORVANE_CLI, "--batch", (dir / "items.csv").c_str(), "--out-dir", out.c_str(), "--size",
              "1000x1000", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // (<chrono> cannot be compiled with the tests' GBK literals.)
    for (int waited = 0; dir.names("out").size() < 20 && waited < 10000; ++waited) ::usleep(2000);
    ::kill(pid, signal_number);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the batch was over before the signal";

    std::size_t whole = 0;
    for (const std::string& name : dir.names("out")) {
      if (name.starts_with(".")) {
        EXPECT_EQ(signal_number, SIGKILL) << "a temporary file is left: " << name;
        EXPECT_NE(name.find(".png.tmp-"), std::string::npos) << name;
        continue;
      }
      // Every file reads to its end; every fifth is scanned too.
      const gray_image image = gray_from_png(read_bytes(out + "/" + name));
      ASSERT_EQ(image.width, 1000) << name;
      const std::size_t dash = name.find('-');
      const std::string number = name.substr(dash + 1, name.size() - dash - 5);
      if (std::stoi(number) % 5 == 0) {
        EXPECT_EQ(decode(image), std::vector<std::string>{"http://m.example.com/search_result.html?search_key=keyword " +
                                                          number + "&gid=" + number})
            << name;
      }
      ++whole;
    }
    EXPECT_GE(whole, 20u);
  }
}

// A label sheet killed halfway leaves no PDF under its name: SIGTERM
// removes the temporary file too, SIGKILL may leave only that.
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
    ASSERT_TRUE(WIFSIGNALED(status)) << "the batch was over before the signal";
    for (const std::string& name : dir.names()) {
      if (name == "items.csv") continue;
      EXPECT_EQ(signal_number, SIGKILL) << "left: " << name;
      EXPECT_TRUE(name.starts_with(".s.pdf.tmp-")) << name;
    }
  }
}

}  // namespace
