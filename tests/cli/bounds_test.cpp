// Input past what the tool reads is refused with a message naming the
// bound, at once and before anything is made: a text on standard input
// longer than any QR code holds (even an endless one), and item lists
// larger or longer than a list may be.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>

#include "support/cli_run.h"

namespace {

const std::string too_long_input =
    "quorvane-cli: standard input has more than 7,089 bytes, more than any QR code holds\n";

TEST(InputBounds, AnEndlessStandardInputIsRefusedAtOnce) {
  const scratch_folder dir;
  const cli_result r = run_cli_reading("/dev/zero", {"--text", "-", "-o", dir / "c.png"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, too_long_input);
  EXPECT_TRUE(dir.names().empty());
}

// Up to the bound the text reaches the encoder, which says how much fits;
// a byte more is refused by the bound.
TEST(InputBounds, TheBoundOfStandardInputIsTheLargestCapacity) {
  const cli_result at = run_cli({"--text", "-", "--info"}, std::string(7089, '7'));
  EXPECT_EQ(at.status, 1);
  EXPECT_TRUE(
      at.err.ends_with("(this text has 7089 digits; the largest QR code, version 40, holds at most 7087 at "
                       "level L)\n"))
      << at.err;
  const cli_result past = run_cli({"--text", "-", "--info"}, std::string(7090, '7'));
  EXPECT_EQ(past.status, 1);
  EXPECT_EQ(past.err, too_long_input);
  const cli_result fits = run_cli({"--text", "-", "--info"}, std::string(7087, '7'));
  EXPECT_EQ(fits.status, 0) << fits.err;
  EXPECT_TRUE(fits.out.starts_with("version=40 ")) << fits.out;
}

TEST(InputBounds, AListPastItsSizeIsRefusedBeforeAnyRow) {
  const scratch_folder dir;
  write_bytes(dir / "huge.csv", "boots,1\n");
  // Sparse: past the bound without using the disk.
  ASSERT_EQ(::truncate((dir / "huge.csv").c_str(), (off_t{256} << 20) + 1), 0);
  // (The bound of 10,000,000 rows is the items tests', with smaller
  // bounds: a list past it takes seconds to write, and more to count under
  // the sanitizers.)
  const cli_result r = run_cli({"--batch", dir / "huge.csv", "--out-dir", dir / "out"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quorvane-cli: " + (dir / "huge.csv") +
                       " is larger than 256 MB, the most this tool reads as one item list; split it into smaller "
                       "lists\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

}  // namespace
