// The bounds of an item list: its size, its rows and the length of a
// field, each refused with a message that names the bound. The big inputs
// are sparse files or small test bounds, so the tests stay quick.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "item_files.h"
#include "items/error.h"
#include "items/limits.h"

namespace {

std::string rows_of(std::size_t n) {
  std::string out = "keyword,gid\n";
  for (std::size_t i = 1; i <= n; ++i) out += "item " + std::to_string(i) + "," + std::to_string(i) + "\n";
  return out;
}

TEST(Bounds, AFileLargerThan256MBIsRefusedBeforeItIsRead) {
  const scratch dir;
  const std::string path = dir / "huge.csv";
  write_file(path, "keyword,gid\n");
  ASSERT_EQ(::truncate(path.c_str(), (off_t{256} << 20) + 1), 0);  // sparse: no disk used
  EXPECT_EQ(error_of([&] { items::item_reader::open_file(path); }),
            path + " is larger than 256 MB, the most this tool reads as one item list; split it into smaller lists");
}

TEST(Bounds, RowsPastTheBoundAreRefusedWhenTheFileIsOpened) {
  items::read_options ten;
  ten.limits.rows = 10;
  EXPECT_EQ(read_all(rows_of(10), ten).size(), 10u);
  EXPECT_EQ(
      error_of([&] { items::item_reader::from_memory(rows_of(11), "items.csv", ten); }),
      "items.csv has more than 10 rows, the most this tool reads from one item list; split it into smaller lists");
  EXPECT_EQ(items::limits{}.rows, 10'000'000u);
  EXPECT_EQ(error_of([] {
              items::read_options o;
              o.limits.input_bytes = 1000;
              items::item_reader::from_memory(rows_of(100), "items.csv", o);
            }),
            "items.csv is larger than 1,000 bytes, the most this tool reads as one item list; split it into smaller "
            "lists");
}

// A header whose keyword and ID lie past the columns a spreadsheet has.
TEST(Bounds, AHeaderPastTheLastColumnNamesTheBound) {
  std::string header;
  for (int i = 0; i < 16384; ++i) header += "x,";
  EXPECT_EQ(error_of([&] { read_all(header + "keyword,gid\n" + header + "boots,7\n"); }),
            "items.csv: its first row has 16,386 columns, and only the first 16,384 are read, as many as a spreadsheet "
            "has; move the keyword and ID columns to the front");
}

TEST(Bounds, AFieldLongerThanAnyQrCodeRefusesItsRowOnly) {
  EXPECT_EQ(items::largest_qr_field, 7089u);
  const std::string fits(7089, '7');
  const std::string too_long(7090, '7');
  const std::string description(1 << 20, 'd');  // a column nobody reads may be as long as it likes
  const std::vector<items::item_row> rows =
      read_all("keyword,gid,description\n" + fits + ",1," + description + "\nboots,\"" + too_long + "\",x\nhat,3,y\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(said(rows[0].fault), "");
  EXPECT_EQ(rows[0].keyword, fits);
  EXPECT_EQ(said(items::where(rows[1])) + ": " + said(rows[1].fault),
            "row 2 (line 3): column B (gid): longer than 7,089 bytes, more than any QR code holds");
  EXPECT_LE(rows[1].gid.size(), 7089u);
  EXPECT_EQ(said(rows[2].fault), "");
  EXPECT_EQ(rows[2].gid, "3");
}

// A pipe cannot be read twice: its bounds are kept while it is read.
class Pipe : public testing::Test {
 protected:
  void SetUp() override {
    signal(SIGPIPE, SIG_IGN);  // the reader may stop before the writer does
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  }
  void TearDown() override {
    if (writer.joinable()) writer.join();
  }
  void write_in_background(std::string bytes) {
    writer = std::thread([this, bytes = std::move(bytes)] {
      const int fd = ::open(path.c_str(), O_WRONLY);
      if (fd < 0) return;
      std::size_t done = 0;
      while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      ::close(fd);
    });
  }
  scratch dir;
  std::string path = dir / "pipe";
  std::thread writer;
};

TEST_F(Pipe, RowsAreReadAndCountedAsTheyCome) {
  write_in_background(to_gb18030("关键词,宝贝ID\n雨靴,1\n毛衣,2\n"));
  items::item_reader r = items::item_reader::open_file(path);
  EXPECT_EQ(r.row_count(), std::nullopt);
  EXPECT_EQ(said(r.notices()), std::vector<std::string>{"read as GB18030"});
  const std::vector<items::item_row> rows = read_all(r);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].keyword, "毛衣");
}

TEST_F(Pipe, TheRowBoundIsKeptWhileReading) {
  write_in_background(rows_of(8));
  items::read_options five;
  five.limits.rows = 5;
  items::item_reader r = items::item_reader::open_file(path, five, "the pipe");
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(r.next());
  EXPECT_EQ(error_of([&] { r.next(); }),
            "the pipe has more than 5 rows, the most this tool reads from one item list; split it into smaller lists");
}

TEST_F(Pipe, TheSizeBoundIsKeptWhileReading) {
  write_in_background(rows_of(1000));
  items::read_options small;
  small.limits.input_bytes = 4096;
  EXPECT_EQ(error_of([&] {
              items::item_reader r = items::item_reader::open_file(path, small, "the pipe");
              read_all(r);
            }),
            "the pipe is larger than 4 KB, the most this tool reads as one item list; split it into smaller lists");
}

TEST_F(Pipe, ANulByteLateInTheStreamIsRefused) {
  items::read_options o;
  write_in_background(rows_of(200000) + std::string(1, '\0'));
  EXPECT_EQ(error_of([&] {
              items::item_reader r = items::item_reader::open_file(path, o, "the pipe");
              read_all(r);
            }),
            "the pipe: this is a binary file, not CSV text (it holds NUL bytes); choose a CSV or .xlsx file");
}

}  // namespace
