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
       utf8(u8"quorvane-cli: --sheet 只能是以下之一：a4-3x8, a4-3x7, a4-2x5, roll-40x30, roll-50x30, roll-60x40, "
            u8"roll-70x50, roll-100x50, custom, roll；现在是“a4-9x9”")},
      {"an address warning",
       {"--keyword", "a&b", "--gid", "1", "-o", dir / "c.png"},
       0,
       "quorvane-cli: warning: '&' in the keyword starts a new parameter, so the keyword ends before it (--escape "
       "percent-encodes it)",
       utf8(u8"quorvane-cli: 警告：关键词中的“&”会另起一个参数，关键词到它为止。（加上 --escape 即可转义）")},
      {"a batch's summary",
       {"--batch", dir / "items.csv", "--out-dir", dir / "codes"},
       1,
       "quorvane-cli: 1 of 2 rows failed",
       utf8(u8"quorvane-cli: 2 行中有 1 行失败")},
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

}  // namespace
