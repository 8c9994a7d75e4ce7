// -o naming something other than a plain file: a FIFO or a device gets the
// bytes as a stream and stays what it was; a folder is refused; a symbolic
// link stays a link, the file it leads to written whole. And the
// temporaries that runs killed while writing -o FILE left are removed on
// the next write, while a live run's stays.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "support/cli_run.h"
#include "images.h"

namespace {

// Everything in the FIFO now, without waiting for more.
std::string drain(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
  return bytes;
}

TEST(SpecialOutput, AFifoIsWrittenAsAStreamAndStaysAFifo) {
  for (const std::string name : {"c.png", "c.pdf"}) {
    const scratch_folder dir;
    const std::string fifo = dir / name;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reader is there first; a small code fits in the pipe's buffer.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const cli_result r = run_cli({"--text", "through a fifo", "-o", fifo});
    const std::string bytes = drain(reader);
    ::close(reader);
    EXPECT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << name << " was replaced";
    EXPECT_EQ(dir.names(), std::vector<std::string>{name}) << "no temporary file";
    if (name.ends_with(".png")) {
      EXPECT_TRUE(decoders::both_read(gray_from_png(bytes), "through a fifo"));
    } else {
      EXPECT_TRUE(bytes.starts_with("%PDF-") && bytes.find("%%EOF") != std::string::npos) << bytes.size();
    }
  }
}

TEST(SpecialOutput, ADeviceIsWrittenToAndAFolderIsRefused) {
  const scratch_folder dir;
  std::filesystem::create_symlink("/dev/null", dir / "null.png");
  const cli_result device = run_cli({"--text", "gone", "-o", dir / "null.png"});
  EXPECT_EQ(device.status, 0) << device.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "null.png"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

  std::filesystem::create_directory(dir / "folder.pdf");
  const cli_result r = run_cli({"--text", "x", "-o", dir / "folder.pdf"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quorvane-cli: cannot write " + (dir / "folder.pdf") +
                       ": it is a folder; give the name of a file, in it or elsewhere\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder.pdf"));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"folder.pdf", "null.png"}));
}

// As a shell's redirection does: the link is kept and the file it leads to
// gets the code (made when the link dangles into a folder that exists),
// through a temporary beside that file, renamed over it.
TEST(SpecialOutput, ALinkStaysALinkAndTheFileItLeadsToIsWritten) {
  struct link_case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name, where it leads
    const char* written;                                     // the file that gets the code
  };
  const std::vector<link_case> cases{
      {"to a file elsewhere", {{"c.png", "real/old.png"}}, "real/old.png"},
      {"a PDF to a file elsewhere", {{"c.pdf", "real/old.pdf"}}, "real/old.pdf"},
      {"through two links", {{"c.png", "hop.png"}, {"hop.png", "real/old.png"}}, "real/old.png"},
      {"dangling", {{"c.png", "real/new.png"}}, "real/new.png"},
  };
  for (const link_case& c : cases) {
    const scratch_folder dir;
    std::filesystem::create_directory(dir / "real");
    write_bytes(dir / "real/old.png", "old");
    write_bytes(dir / "real/old.pdf", "old");
    for (const auto& [name, to] : c.links) std::filesystem::create_symlink(to, dir / name);
    const std::string named = dir / c.links.front().first;
    const cli_result r = run_cli({"--text", "through a link", "-o", named});
    EXPECT_EQ(r.status, 0) << c.what << ": " << r.err;
    for (const auto& [name, to] : c.links) {
      ASSERT_TRUE(std::filesystem::is_symlink(dir / name)) << c.what << ": " << name << " was replaced";
      EXPECT_EQ(std::filesystem::read_symlink(dir / name), to) << c.what;
    }
    const std::string bytes = read_bytes(dir / c.written);
    if (named.ends_with(".png")) {
      EXPECT_TRUE(decoders::both_read(gray_from_png(bytes), "through a link")) << c.what;
    } else {
      EXPECT_TRUE(bytes.starts_with("%PDF-") && bytes.find("%%EOF") != std::string::npos) << c.what;
    }
    std::vector<std::string> files{"old.pdf", "old.png"};
    if (std::string(c.written) == "real/new.png") files.push_back("new.png");
    std::sort(files.begin(), files.end());
    EXPECT_EQ(dir.names("real"), files) << c.what << ": no temporary file";
  }
}

TEST(SpecialOutput, ALinkIntoAMissingFolderOrALoopIsRefused) {
  const scratch_folder dir;
  std::filesystem::create_symlink("missing/c.png", dir / "c.png");
  const cli_result missing = run_cli({"--text", "x", "-o", dir / "c.png"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "quorvane-cli: cannot write " + (dir / "c.png") + ": it is a link to " +
                             (dir / "missing/c.png") +
                             ", whose folder does not exist; make the folder or give the name of another file\n");
  std::filesystem::create_symlink("b.pdf", dir / "a.pdf");
  std::filesystem::create_symlink("a.pdf", dir / "b.pdf");
  const cli_result loop = run_cli({"--text", "x", "-o", dir / "a.pdf"});
  EXPECT_EQ(loop.status, 1);
  EXPECT_EQ(loop.err, "quorvane-cli: cannot write " + (dir / "a.pdf") + ": Too many levels of symbolic links\n");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.pdf", "b.pdf", "c.png"}));
}

TEST(SpecialOutput, TemporariesOfKilledRunsAreRemovedALiveOnesStays) {
  const scratch_folder dir;
  for (const char* name : {".c.pdf.tmp-AbC123", ".c.pdf.tmp-XyZ789", ".other.pdf.tmp-Qq1234", ".c.pdf.tmp-short"})
    write_bytes(dir / name, "partial");
  // A run still writing holds its temporary locked.
  const int live = ::open((dir / ".c.pdf.tmp-XyZ789").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  const cli_result r = run_cli({"--text", "again", "-o", dir / "c.pdf"});
  ::close(live);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.names(),
            (std::vector<std::string>{".c.pdf.tmp-XyZ789", ".c.pdf.tmp-short", ".other.pdf.tmp-Qq1234", "c.pdf"}));
}

}  // namespace
