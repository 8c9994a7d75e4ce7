// Without -o the code is drawn in the terminal: the drawing is the module's
// symbol with its quiet zone, and a phone (here zbar and zxing-cpp) reads it.

#include <gtest/gtest.h>

#include "support/cli_run.h"
#include "images.h"
#include "support/started_module.h"
#include "platform/encoding.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/shared_record.h"

namespace {

// The checks read from 共享二维码, so each expected symbol must be made by 创建二维码 first, which this
// fixture's tests do.
class Terminal : public 已启动模块 {
 protected:
  // Expects the drawing to hold exactly the module's symbol for the text.
  void expect_symbol(const std::string& drawing, const std::string& text) {
    const gray_image modules = gray_from_terminal(drawing);
    创建二维码(*platform::utf8_to_gbk(text));
    const 字节矩阵类& symbol = 共享二维码.矩阵();
    const int n = symbol.取宽度();
    // With n modules to a side, a two-module quiet zone on each side gives a width of n + 4. The
    // side n is always odd, so n + 4 rows cannot fill two-row text lines evenly, and one more
    // light row closes the last line.
    ASSERT_EQ(modules.width, n + 4);
    ASSERT_EQ(modules.height, n + 5) << "two-module quiet zone, and half a line to close the last";
    for (int y = 0; y < modules.height; ++y) {
      for (int x = 0; x < modules.width; ++x) {
        const bool inside = x >= 2 && y >= 2 && x < n + 2 && y < n + 2;
        const bool dark = inside && symbol.取单元值(x - 2, y - 2) == 1;
        // Quiet-zone modules must be light. Inside, a module is dark exactly when the symbol's
        // cell is 1.
        ASSERT_EQ(modules.at(x, y), dark ? 0 : 255) << "module " << x << "," << y;
      }
    }
    // The same drawing, rendered at a larger scale, must be read by both decoders.
    EXPECT_TRUE(decoders::both_read(gray_from_terminal(drawing, 6), text));
  }
};

TEST_F(Terminal, ColouredDrawingIsDarkOnLightOnEveryLine) {
  const std::string text = utf8(u8"http://m.example.com/?k=雨靴");
  const cli_result r = run_cli({"--text", text});
  ASSERT_EQ(r.status, 0) << r.err;
  expect_symbol(r.out, text);
  // Foreground 30 (black) and background 47, then 107 (bright white) where the terminal supports
  // it, so the code is dark on light whatever the terminal's own colours.
  const std::string black_on_white = "\x1b[30;47;107m";
  const std::string reset = "\x1b[0m";
  std::size_t lines = 0;
  // Each line must start with the colour sequence and end with the reset just before its newline.
  // The step jumps to the character after each newline.
  for (std::size_t at = 0; at < r.out.size(); at = r.out.find('\n', at) + 1, ++lines) {
    EXPECT_EQ(r.out.compare(at, black_on_white.size(), black_on_white), 0) << "line " << lines;
    EXPECT_EQ(r.out.compare(r.out.find('\n', at) - reset.size(), reset.size(), reset), 0) << "line " << lines;
  }
  EXPECT_EQ(lines, 共享二维码.取维长度() / 2 + 3);
}

TEST_F(Terminal, NoColorDrawsPlainBlocks) {
  // The --no-color flag and the NO_COLOR environment variable must each give a drawing with no
  // escape bytes that still holds the exact symbol.
  for (const auto& [args, env] : std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
           {{"--text", "PLAIN 42", "--no-color"}, {}}, {{"--text", "PLAIN 42"}, {"NO_COLOR=1"}}}) {
    const cli_result r = run_cli(args, "", env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    expect_symbol(r.out, "PLAIN 42");
  }
}

}  // namespace
