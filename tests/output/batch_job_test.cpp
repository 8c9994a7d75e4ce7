// The batch as the window drives it: one row a call, a result for each
// row with its error text, stopping between rows, and the final sync.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "batch/batch_job.h"
#include "output/error.h"
#include "batch/item_rows.h"
#include "support/readers.h"
#include "support/decoders.h"
#include "support/scratch_folder.h"
#include "wording/say.h"

namespace {

const std::string search = "http://m.example.com/search_result.html?search_key=";

output::batch_settings settings_for(const scratch_folder& dir) {
  output::batch_settings s;
  s.out_dir = dir / "out";
  s.image.size = {200, 200};
  return s;
}

std::unique_ptr<output::item_rows> rows_of(const scratch_folder& dir, const std::string& csv) {
  write_bytes(dir / "items.csv", csv);
  return std::make_unique<output::item_rows>(dir / "items.csv");
}

字节集 bytes_of(const std::string& path) {
  const std::string b = read_bytes(path);
  return 字节集(b.begin(), b.end());
}

TEST(BatchJob, MakesOneRowACallWithAResultForEach) {
  const scratch_folder dir;
  output::batch_job job(settings_for(dir), rows_of(dir, "keyword,gid,level\nboots,1,\nbad,2,Z\n\"open,3\nlost,4\n"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out")) << "nothing before the first row";

  const std::optional<output::row_result> first = job.next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->row, 1u);
  EXPECT_EQ(first->line, 2u);
  EXPECT_EQ(wording::english(first->where), "row 1 (line 2)");
  EXPECT_FALSE(first->failed());
  EXPECT_EQ(first->path, dir / "out/0001-1.png");
  EXPECT_EQ(first->version, 4);
  EXPECT_NEAR(first->module_mm, 5 * 25.4 / 96, 1e-9);  // 200 pixels over 37 modules: 5 a module at 96 dpi
  EXPECT_TRUE(decoders::both_read(gray_from_rgb(rgb_from_png(bytes_of(first->path))), search + "boots&gid=1"));

  const std::optional<output::row_result> second = job.next();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->row, 2u);
  EXPECT_EQ(second->path, "");
  ASSERT_TRUE(second->failure);
  EXPECT_EQ(wording::say(*second->failure, wording::language::english),
            "the code could not be made:\n" + utf8(u8"异常来源：[二维码模块]\n方法名称：创建二维码()\n") +
                utf8(u8"异常信息：容错等级必须为L、M、Q、H四个之一。"));

  const std::optional<output::row_result> third = job.next();
  ASSERT_TRUE(third);
  EXPECT_EQ(wording::english(third->where), "row 3 (line 4)");
  ASSERT_TRUE(third->fault);
  EXPECT_EQ(wording::english(*third->fault),
            "a quote opened on line 4 is never closed, so the line after it could not be read");
  EXPECT_FALSE(third->failure);

  EXPECT_FALSE(job.next());
  job.finish();
  EXPECT_EQ(job.rows(), 3u);
  EXPECT_EQ(job.made(), 1u);
  EXPECT_EQ(job.failed(), 2u);
  EXPECT_EQ(job.unread_lines(), 1u);
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.png", "index.csv"}));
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
  output::batch_settings s = settings_for(dir);
  s.format = output::image_format::svg;
  output::batch_job job(s, rows_of(dir, rows));
  ASSERT_TRUE(job.next());
  ASSERT_TRUE(job.next());
  job.finish();
  EXPECT_EQ(job.rows(), 2u);
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.svg", "0002-2.svg", "index.csv"}));
  EXPECT_TRUE(decoders::both_read(gray_from_rgb(rgb_from_svg(bytes_of(dir / "out/0002-2.svg"), 200, 200)),
                                  search + "k2&gid=2"));
}

// Rows from a pipe cannot be counted first, and still stream.
TEST(BatchJob, RowsFromAPipe) {
  const scratch_folder dir;
  ASSERT_EQ(::mkfifo((dir / "rows").c_str(), 0600), 0);
  std::thread writer([&] { write_bytes(dir / "rows", "a,1\nb,2\nc,3\n"); });
  auto rows = std::make_unique<output::item_rows>(dir / "rows");
  EXPECT_EQ(rows->count(), std::nullopt);
  output::batch_job job(settings_for(dir), std::move(rows));
  while (job.next()) {
  }
  writer.join();
  job.finish();
  EXPECT_EQ(job.made(), 3u);
  EXPECT_EQ(dir.names("out").size(), 4u);
}

TEST(BatchJob, AFileThatCannotBeWrittenStopsTheBatch) {
  const scratch_folder dir;
  output::batch_job job(settings_for(dir), rows_of(dir, "a,1\nb,2\n"));
  ASSERT_TRUE(job.next());
  // The next file's name is taken by a folder, which a rename cannot replace.
  std::filesystem::create_directory(dir / "out/0002-2.png");
  try {
    job.next();
    ADD_FAILURE() << "no error";
  } catch (const output::error& e) {
    EXPECT_EQ(wording::say(e, wording::language::english),
              "cannot write " + (dir / "out/0002-2.png") +
                  ": Is a directory (the batch stops at row 2; the one code made before it is in the folder and in "
                  "index.csv; make room or fix the folder, and run the batch again)");
  }
  job.finish();
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.png", "0002-2.png", "index.csv"}))
      << "no temporary file is left";
  EXPECT_EQ(read_bytes(dir / "out/index.csv"),
            "\xEF\xBB\xBFrow,file,keyword,gid,level,content,version,copies\r\n1,0001-1.png,a,1,L," + search +
                "a&gid=1,4,1\r\n")
      << "the row that was not made is not listed";
}

TEST(BatchJob, SettingsAreCheckedBeforeAnyRow) {
  const scratch_folder dir;
  output::batch_settings s = settings_for(dir);
  s.format = output::image_format::bmp;
  s.image.quiet_zone = 4;
  EXPECT_THROW(output::batch_job(s, rows_of(dir, "a,1\n")), output::option_error);
  s = settings_for(dir);
  s.level = "\xFF";
  try {
    output::batch_job job(s, rows_of(dir, "a,1\n"));
    ADD_FAILURE() << "no error";
  } catch (const output::error& e) {
    EXPECT_EQ(wording::say(e, wording::language::english), "the level is not valid UTF-8");
  }
  EXPECT_EQ(dir.names(), std::vector<std::string>{"items.csv"});
}

// The row's caption comes with it, for label sheets; the host's scheme and
// escaping reach every row's address.
TEST(BatchJob, CaptionsHostsAndEscaping) {
  const scratch_folder dir;
  auto rows = rows_of(dir, utf8(u8"关键词,宝贝ID,标题\nAT&T 手机壳,7#1,红色 款\n"));
  const std::optional<items::item_row> item = output::item_rows(dir / "items.csv").next();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->caption, utf8(u8"红色 款"));

  output::batch_settings s = settings_for(dir);
  s.host = *解析主机("HTTPS://shop.test:8443/").地址;
  s.escape = true;
  output::batch_job escaped(s, std::move(rows));
  const std::optional<output::row_result> r = escaped.next();
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->failed());
  EXPECT_TRUE(r->characters.empty()) << "nothing to warn of once escaped";
  EXPECT_TRUE(
      decoders::both_read(gray_from_rgb(rgb_from_png(bytes_of(r->path))),
                          "https://shop.test:8443/search_result.html?search_key=AT%26T%20%E6%89%8B%E6%9C%BA%E5%A3%B3"
                          "&gid=7%231"));
  escaped.finish();

  s.escape = false;
  s.out_dir = dir / "plain";
  output::batch_job plain(s, std::make_unique<output::item_rows>(dir / "items.csv"));
  const std::optional<output::row_result> p = plain.next();
  ASSERT_TRUE(p);
  using output::item_field;
  EXPECT_EQ(p->characters, (std::vector<output::address_character>{
                               {'&', item_field::keyword}, {' ', item_field::keyword}, {'#', item_field::gid}}));
  ASSERT_EQ(plain.characters().kinds().size(), 3u);
  EXPECT_EQ(plain.characters().kinds()[2].first_rows, std::vector<std::size_t>{1});
  plain.finish();
}

}  // namespace
