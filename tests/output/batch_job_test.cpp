// The batch as the window drives it: one row a call, a result for each
// row with its error text, stopping between rows, and the final sync.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "output/batch_job.h"
#include "output/csv_rows.h"
#include "output/error.h"
#include "readers.h"
#include "scratch_folder.h"

namespace {

const std::string search = "http://m.example.com/search_result.html?search_key=";

output::batch_settings settings_for(const scratch_folder& dir) {
  output::batch_settings s;
  s.out_dir = dir / "out";
  s.image.size = {200, 200};
  return s;
}

字节集 bytes_of(const std::string& path) {
  const std::string b = read_bytes(path);
  return 字节集(b.begin(), b.end());
}

TEST(BatchJob, MakesOneRowACallWithAResultForEach) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "keyword,gid,level\nboots,1,\nbad,2,Z\n\"open,3\n");
  output::batch_job job(settings_for(dir), std::make_unique<output::csv_rows>(dir / "items.csv"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out")) << "nothing before the first row";

  const std::optional<output::row_result> first = job.next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->row, 1u);
  EXPECT_EQ(first->line, 2u);
  EXPECT_EQ(first->error, "");
  EXPECT_EQ(first->path, dir / "out/0001-1.png");
  EXPECT_EQ(first->version, 4);
  EXPECT_NEAR(first->module_mm, 5 * 25.4 / 96, 1e-9);  // 200 pixels over 37 modules: 5 a module at 96 dpi
  EXPECT_EQ(decode_rgb(rgb_from_png(bytes_of(first->path))), std::vector<std::string>{search + "boots&gid=1"});

  const std::optional<output::row_result> second = job.next();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->row, 2u);
  EXPECT_EQ(second->path, "");
  EXPECT_EQ(second->error,
            "the code could not be made:\n" + utf8(u8"异常来源：[二维码模块]\n方法名称：创建二维码()\n") +
                utf8(u8"异常信息：容错等级必须为L、M、Q、H四个之一。"));

  const std::optional<output::row_result> third = job.next();
  ASSERT_TRUE(third);
  EXPECT_EQ(third->line, 4u);
  EXPECT_EQ(third->error, "a quoted field is not closed before the end of the file");

  EXPECT_FALSE(job.next());
  job.finish();
  EXPECT_EQ(job.rows(), 3u);
  EXPECT_EQ(job.made(), 1u);
  EXPECT_EQ(job.failed(), 2u);
  EXPECT_EQ(dir.names("out"), std::vector<std::string>{"0001-1.png"});
}

// A cancel is not calling next() again: the files made so far are whole
// and made durable by finish(), and the rows after are not read.
TEST(BatchJob, StopsBetweenRows) {
  const scratch_folder dir;
  std::string rows;
  for (int i = 1; i <= 50; ++i) {
    const std::string n = std::to_string(i);
    rows.append("k").append(n).append(",").append(n).append("\n");
  }
  write_bytes(dir / "items.csv", rows);
  output::batch_settings s = settings_for(dir);
  s.format = output::image_format::svg;
  output::batch_job job(s, std::make_unique<output::csv_rows>(dir / "items.csv"));
  ASSERT_TRUE(job.next());
  ASSERT_TRUE(job.next());
  job.finish();
  EXPECT_EQ(job.rows(), 2u);
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.svg", "0002-2.svg"}));
  EXPECT_EQ(decode_rgb(rgb_from_svg(bytes_of(dir / "out/0002-2.svg"), 200, 200)),
            std::vector<std::string>{search + "k2&gid=2"});
}

// Rows from a pipe cannot be counted first, and still stream.
TEST(BatchJob, RowsFromAPipe) {
  const scratch_folder dir;
  ASSERT_EQ(::mkfifo((dir / "rows").c_str(), 0600), 0);
  std::thread writer([&] { write_bytes(dir / "rows", "a,1\nb,2\nc,3\n"); });
  auto rows = std::make_unique<output::csv_rows>(dir / "rows");
  EXPECT_EQ(rows->count(), std::nullopt);
  output::batch_job job(settings_for(dir), std::move(rows));
  while (job.next()) {
  }
  writer.join();
  job.finish();
  EXPECT_EQ(job.made(), 3u);
  EXPECT_EQ(dir.names("out").size(), 3u);
}

TEST(BatchJob, AFileThatCannotBeWrittenStopsTheBatch) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "a,1\nb,2\n");
  output::batch_job job(settings_for(dir), std::make_unique<output::csv_rows>(dir / "items.csv"));
  ASSERT_TRUE(job.next());
  // The next file's name is taken by a folder, which a rename cannot replace.
  std::filesystem::create_directory(dir / "out/0002-2.png");
  try {
    job.next();
    ADD_FAILURE() << "no error";
  } catch (const output::error& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot write " + (dir / "out/0002-2.png") + ": Is a directory (the batch stops at row 2)");
  }
  job.finish();
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.png", "0002-2.png"})) << "no temporary file is left";
}

TEST(BatchJob, SettingsAreCheckedBeforeAnyRow) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "a,1\n");
  output::batch_settings s = settings_for(dir);
  s.format = output::image_format::bmp;
  s.image.quiet_zone = 4;
  EXPECT_THROW(output::batch_job(s, std::make_unique<output::csv_rows>(dir / "items.csv")), output::option_error);
  s = settings_for(dir);
  s.host = "\xFF";
  try {
    output::batch_job job(s, std::make_unique<output::csv_rows>(dir / "items.csv"));
    ADD_FAILURE() << "no error";
  } catch (const output::error& e) {
    EXPECT_EQ(std::string(e.what()), "the host is not valid UTF-8");
  }
  EXPECT_EQ(dir.names(), std::vector<std::string>{"items.csv"});
}

}  // namespace
