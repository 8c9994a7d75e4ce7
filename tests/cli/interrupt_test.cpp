// Ctrl+C (and SIGTERM, SIGHUP) in a batch: the row under way is finished,
// the batch stops there and says what it kept; a sheet stopped halfway
// never replaces a complete one of its name.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "print/sheet_template.h"
#include "support/pdf_tools.h"

namespace {

struct interrupted_run {
  int status = -1;  // the exit status, or -1 when a signal ended it
  std::string err;
};

// Runs the program on a list of rows enough for seconds, and sends it
// SIGINT as a terminal's Ctrl+C does (or another signal) once ready() says
// it is under way.
interrupted_run interrupt(const scratch_folder& dir, const std::vector<std::string>& args,
                          const std::function<bool()>& ready, int signal = SIGINT) {
  std::string rows = "keyword,gid\n";
  for (int i = 1; i <= 20000; ++i)
    rows.append("keyword ").append(std::to_string(i)).append(",").append(std::to_string(i)).append("\n");
  write_bytes(dir / "items.csv", rows);
  const std::string err_file = dir / "err.txt";
  std::vector<std::string> words{QUORVANE_CLI, "--batch", dir / "items.csv"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return {};
  if (pid == 0) {
    const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(err, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  for (int waited = 0; !ready() && waited < 10000; ++waited) ::usleep(2000);
  ::usleep(100000);
  ::kill(pid, signal);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_bytes(err_file)};
}

bool has_name_starting(const scratch_folder& dir, const std::string& start, const std::string& sub = {}) {
  for (const std::string& name : sub.empty() ? dir.names() : dir.names(sub))
    if (name.starts_with(start)) return true;
  return false;
}

TEST(Interrupt, AnInterruptedSheetKeepsTheEarlierSheetAndItsLabelsApart) {
  const scratch_folder dir;
  write_bytes(dir / "small.csv", "keyword,gid\nboots,1\n");
  const std::string sheet = dir / "s.pdf";
  ASSERT_EQ(run_cli({"--batch", dir / "small.csv", "--sheet", "a4-3x8", "-o", sheet}).status, 0);
  const std::string complete = read_bytes(sheet);

  const interrupted_run r =
      interrupt(dir, {"--sheet", "a4-3x8", "-o", sheet}, [&] { return has_name_starting(dir, ".s.pdf.tmp-"); });
  EXPECT_EQ(r.status, 130) << r.err;
  EXPECT_EQ(read_bytes(sheet), complete);
  const std::string unfinished = dir / utf8(u8"s-未完成.pdf");
  EXPECT_NE(r.err.find("quorvane-cli: interrupted after "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("quorvane-cli: the labels made so far are in " + unfinished + ", an unfinished sheet; " + sheet +
                       " was left as it was\n"),
            std::string::npos)
      << r.err;
  ASSERT_GE(read_pdf_info(unfinished).pages, 1);
  const output::mm_box box = output::label_box(*output::builtin_sheet("a4-3x8"), 0);
  EXPECT_TRUE(both_read_region(rasterise(unfinished, 1, 300), mm_region{box.x, box.y, box.width, box.height},
                               "http://m.example.com/search_result.html?search_key=keyword 1&gid=1"));
  EXPECT_FALSE(has_name_starting(dir, "."));
}

// A terminal closed or a service stopped (`timeout`, systemd) ends the
// batch as Ctrl+C does, keeping the labels made.
TEST(Interrupt, SigtermAndSighupKeepTheLabelsMadeAsCtrlCDoes) {
  for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGHUP, "SIGHUP"}}) {
    const scratch_folder dir;
    const std::string sheet = dir / "s.pdf";
    const interrupted_run r = interrupt(
        dir, {"--sheet", "a4-3x8", "-o", sheet}, [&] { return has_name_starting(dir, ".s.pdf.tmp-"); }, signal);
    EXPECT_EQ(r.status, 128 + signal) << name << r.err;
    const std::string unfinished = dir / utf8(u8"s-未完成.pdf");
    EXPECT_NE(r.err.find(std::string("quorvane-cli: stopped by ") + name + " after "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("quorvane-cli: the labels made so far are in " + unfinished + ", an unfinished sheet; " +
                         sheet + " was not written\n"),
              std::string::npos)
        << r.err;
    EXPECT_GE(read_pdf_info(unfinished).pages, 1) << name;
    EXPECT_FALSE(has_name_starting(dir, ".")) << name;
  }
}

TEST(Interrupt, AnInterruptedBatchOfFilesSaysWhereTheyAre) {
  const scratch_folder dir;
  const std::string out = dir / "codes";
  const interrupted_run r = interrupt(dir, {"--out-dir", out}, [&] {
    return has_name_starting(dir, "codes") && has_name_starting(dir, "0002", "codes");
  });
  EXPECT_EQ(r.status, 130) << r.err;
  EXPECT_NE(r.err.find("quorvane-cli: interrupted after "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("quorvane-cli: the files made so far are in " + out + ", each listed in index.csv\n"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(has_name_starting(dir, ".", "codes"));
}

}  // namespace
