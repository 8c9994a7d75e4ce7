// quorvane-cli speaks Chinese under a Chinese locale and English otherwise:
// the same failures and warnings, each library's, in both.

#include <gtest/gtest.h>

#include <fstream>

#include "images.h"
#include "support/cli_run.h"

namespace {

// The expected line when err has it, or all of err to show what it has.
std::string line_of(const std::string& err, const std::string& expected) {
  return ("\n" + err).find("\n" + expected + "\n") != std::string::npos ? expected : err;
}

TEST(Language, TheLocaleChoosesTheWordsOfEveryFinding) {
  const scratch_folder dir;
  std::ofstream(dir / "plain") << "not a folder";
  std::ofstream(dir / "items.csv") << "a,1\nb,2,Z\n";
  struct language_case {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string english;
    std::string chinese;
  };
  const std::vector<language_case> cases{
      {"a folder that cannot be made",
       {"--batch", dir / "items.csv", "--out-dir", dir / "plain/codes"},
       1,
       "quorvane-cli: cannot make the folder " + (dir / "plain/codes") + ": Not a directory",
       utf8(u8"quorvane-cli: 无法创建文件夹 ") + (dir / "plain/codes") + utf8(u8"：Not a directory")},
      {"a bad option",
       {"--keyword", "a", "--gid", "1", "--dpi", "0", "-o", dir / "c.png"},
       2,
       "quorvane-cli: --dpi wants a whole number of dots per inch from 1 to 9600, e.g. 300; got \"0\"",
       utf8(u8"quorvane-cli: --dpi 要的是 1 到 9600 之间的整数分辨率（DPI），例如 300；现在是“0”")},
      {"an unknown option",
       {"--colour", "red"},
       2,
       "quorvane-cli: unknown option \"--colour\"",
       utf8(u8"quorvane-cli: 没有“--colour”这个选项")},
      {"a size too small",
       {"--keyword", "a", "--gid", "1", "--size", "10x10", "-o", dir / "c.png"},
       1,
       "quorvane-cli: the size 10x10 is too small for this code (version 4, 33 modules and a quiet zone of 2 on "
       "each side); the smallest size that fits is 37x37",
       utf8(u8"quorvane-cli: 尺寸 10x10 像素放不下这个二维码（版本 4，33 个模块，四周各留白 2 个模块）；至少要 37x37 "
            u8"像素")},
      {"a text too long",
       {"--text", std::string(1274, 'a'), "--level", "H", "-o", dir / "c.png"},
       1,
       "(this text has 1274 bytes in UTF-8; the largest QR code, version 40, holds at most 1273 at level H and "
       "2953 at level L)",
       utf8(u8"二维码内容（连同搜索地址）有 1274 个字节（UTF-8），容错等级 H 时最大的二维码（版本 40）最多能放 1273 "
            u8"个字节（UTF-8）。请缩短关键词或宝贝ID，或选用较低的容错等级。")},
      {"labels that do not fit the page",
       {"--keyword", "a", "--gid", "1", "--sheet", "custom", "--grid", "3x8", "--label", "70x37mm", "--margins",
        "1,1,5,0", "-o", dir / "c.pdf"},
       2,
       "quorvane-cli: the labels do not fit across an A4 page (210x297mm): a left margin of 1 mm, 3 labels of 70 "
       "mm and gaps of 5 mm need 221 mm",
       utf8(u8"quorvane-cli: 标签横向放不下 A4 纸（210x297 毫米）：左边距 1 毫米、3 张 70 毫米的标签和 5 "
            u8"毫米的间距共需 221 "
            u8"毫米")},
      {"a template that does not exist",
       {"--keyword", "a", "--gid", "1", "--sheet", "a4-9x9", "-o", dir / "c.pdf"},
       2,
       "quorvane-cli: --sheet wants a4-3x8, a4-3x7, a4-2x5, roll-40x30, roll-50x30, roll-60x40, roll-70x50, "
       "roll-100x50, custom or roll; got \"a4-9x9\"",
       utf8(u8"quorvane-cli: --sheet 只能是以下之一：a4-3x8、a4-3x7、a4-2x5、roll-40x30、roll-50x30、roll-60x40、"
            u8"roll-70x50、roll-100x50、custom、roll；现在是“a4-9x9”")},
      {"an address warning",
       {"--keyword", "a&b", "--gid", "1", "-o", dir / "c.png"},
       0,
       "quorvane-cli: warning: '&' in the keyword starts a new parameter, so the keyword ends before it (--escape "
       "percent-encodes it)",
       utf8(u8"quorvane-cli: 警告：关键词中的“&”会另起一个参数，关键词到它为止。（加上 "
            u8"--escape，关键词和宝贝ID就会原样到达店铺）")},
      {"a batch's summary",
       {"--batch", dir / "items.csv", "--out-dir", dir / "codes"},
       1,
       "quorvane-cli: 1 of 2 rows failed",
       utf8(u8"quorvane-cli: 已生成 1 个二维码，保存在 ") + (dir / "codes") + utf8(u8"；1 行未生成")},
  };
  for (const language_case& c : cases) {
    for (const bool chinese : {false, true}) {
      const cli_result r = run_cli(c.args, {}, {chinese ? "LANG=zh_CN.UTF-8" : "LANG=C"});
      const std::string& expected = chinese ? c.chinese : c.english;
      EXPECT_EQ(r.status, c.status) << c.what;
      EXPECT_EQ(line_of(r.err, expected), expected) << c.what << (chinese ? " (Chinese)" : " (English)");
    }
  }
}

// LC_ALL wins over LANG, as the C library has it; the help speaks the same.
TEST(Language, LcAllWinsAndTheHelpFollows) {
  EXPECT_TRUE(run_cli({"--help"}, {}, {"LANG=C", "LC_ALL=zh_CN.UTF-8"})
                  .out.starts_with(utf8(u8"用法：quorvane-cli --keyword")));
  EXPECT_TRUE(
      run_cli({"--help"}, {}, {"LANG=zh_CN.UTF-8", "LC_ALL=C"}).out.starts_with("Usage: quorvane-cli --keyword"));
  const cli_result usage = run_cli({}, {}, {"LANG=zh_CN.UTF-8"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.err.substr(0, usage.err.find('\n')),
            utf8(u8"quorvane-cli: 没有要编码的内容：请给出 --keyword 和 --gid、--text 或 --batch"));
}

// A locale made for the test by localedef into its own folder (LOCPATH),
// as a seller's system has it; empty when it cannot be made.
std::string made_locale(const scratch_folder& dir, const std::string& name, const std::string& source) {
  const std::string command = "localedef -i " + source + " -f UTF-8 " + (dir / name) + " 2>/dev/null";
  return std::system(command.c_str()) == 0 ? dir / "" : std::string();
}

// The system's reasons in the seller's language, as readable text: under
// a real zh_CN.UTF-8 they were question marks once.
TEST(Language, TheSystemsReasonsReadInChineseUnderARealChineseLocale) {
  const scratch_folder locales;
  const std::string path = made_locale(locales, "zh_CN.UTF-8", "zh_CN");
  ASSERT_FALSE(path.empty()) << "localedef could not make zh_CN.UTF-8 (scripts/deps installs locales)";
  const scratch_folder dir;
  std::ofstream(dir / "plain") << "not a folder";
  std::ofstream(dir / "items.csv") << "a,1\n";
  const std::vector<std::string> env{"LOCPATH=" + path, "LANG=zh_CN.UTF-8"};
  const cli_result unread = run_cli({"--batch", dir / "nope.xlsx", "--out-dir", dir / "codes"}, {}, env);
  EXPECT_EQ(
      line_of(unread.err, utf8(u8"quorvane-cli: 无法读取 ") + (dir / "nope.xlsx") + utf8(u8"：没有那个文件或目录")),
      utf8(u8"quorvane-cli: 无法读取 ") + (dir / "nope.xlsx") + utf8(u8"：没有那个文件或目录"));
  const std::string unmade = utf8(u8"quorvane-cli: 无法创建文件夹 ") + (dir / "plain/codes") + utf8(u8"：不是目录");
  EXPECT_EQ(line_of(run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "plain/codes"}, {}, env).err, unmade),
            unmade);
  const std::string unwritten = utf8(u8"quorvane-cli: 无法写入 ") + (dir / "plain/c.png") + utf8(u8"：不是目录");
  EXPECT_EQ(line_of(run_cli({"--keyword", "a", "--gid", "1", "-o", dir / "plain/c.png"}, {}, env).err, unwritten),
            unwritten);
}

// The locale's numbers never reach the options or the files: a size in
// millimetres with a point reads the same under a locale whose decimal sign
// is a comma.
TEST(Language, NumbersReadAndWrittenTheSameUnderAnyLocale) {
  const scratch_folder locales;
  const std::string path = made_locale(locales, "de_DE.UTF-8", "de_DE");
  ASSERT_FALSE(path.empty()) << "localedef could not make de_DE.UTF-8 (scripts/deps installs locales)";
  const scratch_folder dir;
  const std::vector<std::string> args{"--keyword", "a",         "--gid", "1",          "--sheet",
                                      "custom",    "--grid",    "3x8",   "--label",    "70.5x37mm",
                                      "--margins", "1,1.5,5,0", "-o",    dir / "c.pdf"};
  const cli_result plain = run_cli(args, {}, {"LANG=C"});
  const cli_result german = run_cli(args, {}, {"LOCPATH=" + path, "LC_ALL=de_DE.UTF-8"});
  EXPECT_EQ(plain.status, 2);
  EXPECT_NE(plain.err.find("70.5 mm"), std::string::npos) << plain.err;
  EXPECT_EQ(german.status, plain.status);
  EXPECT_EQ(german.err, plain.err);
}

}  // namespace
