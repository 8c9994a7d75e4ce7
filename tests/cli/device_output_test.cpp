// -o naming something other than a plain file: a FIFO or a device gets the
// bytes as a stream and stays what it was; a folder is refused. And the
// temporaries that runs killed while writing -o FILE left are removed on
// the next write, while a live run's stays.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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
  EXPECT_EQ(dir.names(), (std::vector<std::string>{".c.pdf.tmp-XyZ789", ".c.pdf.tmp-short", ".other.pdf.tmp-Qq1234",
                                                   "c.pdf"}));
}

}  // namespace
