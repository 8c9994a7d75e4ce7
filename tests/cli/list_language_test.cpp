// quorvane-cli speaks the language of the locale: Chinese under a Chinese
// one, English otherwise, for what it says about item lists: a file that
// is no list, rows that fail, a header it cannot read, a list's notices,
// the list options.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "images.h"
#include "item_files.h"
#include "support/cli_run.h"

namespace {

// What stderr says before the usage text of a usage error.
std::string before_usage(const std::string& err) {
  return err.substr(0, std::min(err.find("Usage: "), err.find(utf8(u8"用法："))));
}

TEST(Language, ListFindingsAreSaidInTheLocalesLanguage) {
  const scratch_folder dir;
  struct said_case {
    std::string name;  // the list's file
    std::string bytes;
    std::vector<std::string> options;  // after --batch LIST --out-dir OUT
    int status;
    std::string english;  // stderr, {list} for the list's path
    std::string chinese;
  };
  const std::vector<said_case> cases{
      {"photo.csv",
       std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
       {},
       1,
       "quorvane-cli: {list}: this is a PNG image, not an item list; choose a CSV or .xlsx file\n",
       utf8(u8"quorvane-cli: {list} 是 PNG 图片，不是商品清单；请选择 CSV 或 .xlsx 文件\n")},
      {"rows.csv",
       "keyword,gid\nboots,\nhat,6.00123E+11\ncap,6.00124E+11\nscarf,7\n",
       {},
       1,
       "quorvane-cli: row 1 (line 2): column B (gid) is empty; every row needs a keyword and an item ID\n"
       "quorvane-cli: rows 2-3 (2 rows): column B (gid): IDs that Excel shortened to numbers in scientific notation, "
       "their last digits lost; format the column as Text and enter the IDs again\n"
       "quorvane-cli: 3 of 4 rows failed\n",
       utf8(u8"quorvane-cli: 第 1 行（文件第 2 行）：B 列（gid）是空的；每行都要有关键词和宝贝ID\n"
            u8"quorvane-cli: 第 2-3 行（共 2 行）：B 列（gid）：宝贝ID被 Excel 缩成科学计数法，后面几位已经丢了；"
            u8"请把这一列设为文本格式，重新输入宝贝ID\n"
            u8"quorvane-cli: 已生成 1 个二维码，保存在 {out}；3 行未生成\n")},
      {"export.csv",
       utf8(u8"宝贝名称,价格,商家编码\n雨靴,19.9,A-1\n"),
       {},
       1,
       utf8(u8"quorvane-cli: {list}: the header row has no item ID column (gid, item id, 宝贝id or 商品id); found: "
            u8"宝贝名称, "
            u8"价格, 商家编码; if column C (商家编码) holds the item IDs, choose the columns: --columns "
            u8"keyword=A,gid=C\n"),
       utf8(u8"quorvane-cli: {list}：表头里找不到宝贝ID列（认得的表头名：gid、item "
            u8"id、宝贝id、商品id；找到：宝贝名称、价格、"
            u8"商家编码）；如果 C 列（商家编码）是宝贝ID，请这样指定列：--columns 关键词=A,宝贝ID=C\n")},
      {"gbk.csv",
       to_gb18030(utf8(u8"关键词,宝贝ID\n雨靴,1\n")),
       {},
       0,
       "quorvane-cli: {list}: read as GB18030\n",
       utf8(u8"quorvane-cli: {list}：按 GB18030 读取（中文 Windows 上的 Excel 这样保存 CSV）\n")},
      // The choice the Chinese wording offers reads the list.
      {"export-chosen.csv",
       utf8(u8"宝贝名称,价格,商家编码\n雨靴,19.9,601\n"),
       {"--columns", utf8(u8"关键词=A,宝贝ID=C")},
       0,
       "",
       ""},
      {"semicolons.csv", "keyword;gid\nboots;1\n", {"--delimiter", utf8(u8"分号")}, 0, "", ""},
      {"bad-choice.csv",
       "keyword,gid\nboots,1\n",
       {"--columns", "colour=A"},
       2,
       "quorvane-cli: --columns: \"colour\" is not a column this tool reads; choose keyword, gid, level or caption\n",
       utf8(u8"quorvane-cli: --columns: “colour”不是本工具读取的列；请写关键词、宝贝ID、容错等级或备注\n")},
      {"bad-encoding.csv",
       "keyword,gid\nboots,1\n",
       {"--encoding", "big5"},
       2,
       "quorvane-cli: --encoding wants utf-8 or gb18030; got \"big5\"\n",
       utf8(u8"quorvane-cli: --encoding 只能是 UTF-8 或 GB18030，而不是“big5”\n")},
  };
  const auto with_list = [&](std::string text, const std::string& list) {
    for (std::size_t at = text.find("{list}"); at != std::string::npos; at = text.find("{list}", at + list.size()))
      text.replace(at, 6, list);
    const std::string out = dir / ("out-" + list.substr(list.rfind('/') + 1));
    if (const std::size_t at = text.find("{out}"); at != std::string::npos) text.replace(at, 5, out);
    return text;
  };
  for (const said_case& c : cases) {
    const std::string list = dir / c.name;
    write_bytes(list, c.bytes);
    // The shop's own host: no warning of the example one.
    std::vector<std::string> args{"--batch", list, "--out-dir", dir / ("out-" + c.name), "--host", "m.shop.cn"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    for (const auto& [env, expected] : {std::pair{"LANG=C", &c.english}, std::pair{"LANG=zh_CN.UTF-8", &c.chinese},
                                        std::pair{"LANG=en_US.UTF-8", &c.english}}) {
      SCOPED_TRACE(c.name + " under " + env);
      const cli_result r = run_cli(args, {}, {env});
      EXPECT_EQ(r.status, c.status);
      EXPECT_EQ(before_usage(r.err), with_list(*expected, list));
    }
  }
}

TEST(Language, TheFirstLocaleSettingThatIsSetDecides) {
  const scratch_folder dir;
  write_bytes(dir / "photo.csv", std::string("%PDF-1.4\n", 9));
  const std::vector<std::string> args{"--batch", dir / "photo.csv", "--out-dir", dir / "out"};
  const std::string english = "quorvane-cli: " + (dir / "photo.csv") +
                              ": this is a PDF document, not an item list; choose a CSV or .xlsx file\n";
  const std::string chinese =
      "quorvane-cli: " + (dir / "photo.csv") + utf8(u8" 是 PDF 文档，不是商品清单；请选择 CSV 或 .xlsx 文件\n");
  EXPECT_EQ(run_cli(args, {}, {"LANG=zh_CN.UTF-8", "LC_ALL=C"}).err, english);
  EXPECT_EQ(run_cli(args, {}, {"LANG=en_US.UTF-8", "LC_MESSAGES=zh_CN.GB18030"}).err, chinese);
}

TEST(Language, AnOptionsControlCharacterIsRefusedInEitherLanguage) {
  const scratch_folder dir;
  const std::vector<std::string> args{"--keyword", "a\tb", "--gid", "1", "-o", dir / "c.png"};
  EXPECT_EQ(
      run_cli(args, {}, {"LANG=C"}).err,
      "quorvane-cli: --keyword holds U+0009 (a tab) at character 2, which cannot go into an address; remove it\n");
  EXPECT_EQ(run_cli(args, {}, {"LANG=zh_CN.UTF-8"}).err,
            utf8(u8"quorvane-cli: --keyword 的第 2 个字符是 U+0009（制表符），不能放进网址；请删掉它\n"));
}

}  // namespace
