// One code at a time: every output form decodes to the content, the forms
// agree pixel for pixel, and --info tells what the module built.

#include <gtest/gtest.h>

#include <map>

#include "support/cli_run.h"
#include "images.h"
#include "support/started_module.h"
#include "platform/encoding.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/shared_record.h"

namespace {

// The default address for --keyword and --gid: the expected content is this plus the keyword,
// "&gid=" and the ID, taken as typed with no percent-encoding.
const std::string search = "http://m.example.com/search_result.html?search_key=";

// Splits one --info line into its fields. Only the text before the first " content=" is split on
// spaces, so the content may hold spaces and '=' freely. For example "version=1 mask=3 content=a
// b\n" gives version "1", mask "3" and content "a b". It returns an empty map when the marker is
// missing or the line lacks its final newline, so a field-count check then fails.
std::map<std::string, std::string> info_fields(const std::string& line) {
  std::map<std::string, std::string> f;
  const std::size_t content = line.find(" content=");
  if (content == std::string::npos || line.empty() || line.back() != '\n') return f;
  // Nine characters skip " content=", and taking size - content - 10 also leaves out the trailing
  // '\n'.
  f["content"] = line.substr(content + 9, line.size() - content - 10);
  std::size_t at = 0;
  while (at < content) {
    // The space in front of " content=" is always found before it, and min clamps the search
    // there, so no pair runs into the content.
    const std::size_t space = std::min(line.find(' ', at), content);
    const std::string pair = line.substr(at, space - at);
    const std::size_t eq = pair.find('=');
    // A piece with no '=' (two spaces in a row) is skipped, and a repeated key keeps its last
    // value.
    if (eq != std::string::npos) f[pair.substr(0, eq)] = pair.substr(eq + 1);
    // Moving past the separator ends the loop once the space found is the one in front of the
    // marker.
    at = space + 1;
  }
  return f;
}

TEST(SingleCode, EveryFormatDecodesToTheContentWithTheSamePixels) {
  const scratch_folder dir;
  // The keyword holds '&', '#', a space and non-ASCII characters, so it draws the warning about
  // all three; the ID "A-12345" draws the warning about digits.
  const std::string keyword = utf8(u8"雨靴 red&size=42#x");
  const std::string content = search + keyword + "&gid=" + "A-12345";
  // An oblong size whose margins are odd both ways (version 5, 7 pixels a
  // module), so the odd pixel must go where the BMP puts it.
  const std::vector<std::string> common{"--keyword", keyword, "--gid", "A-12345", "--level", "M", "--size", "332x300"};
  // Adds the per-call arguments after the shared options, so every form is made from the same
  // content, level and size.
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = common;
    args.insert(args.end(), more.begin(), more.end());
    return run_cli(args);
  };

  // Encoded as typed, with a line saying the ID is no shop's number and one
  // saying what its characters will do.
  const std::string warning =
      "quorvane-cli: warning: the item ID \"A-12345\" is not all digits; check that it is the shop's item ID\n"
      "quorvane-cli: warning: '#' in the keyword ends the address, so the rest of the keyword and the item ID never "
      "reach the shop; '&' in the keyword starts a new parameter, so the keyword ends before it; a space in the "
      "keyword may end the address for scanners that stop at a space (--escape percent-encodes them)\n";
  // "CODE.PNG" must also come out as a PNG, with the same pixels as the others, so the format
  // follows the extension whatever its case. Every form must leave stdout empty and print exactly
  // the two warnings.
  for (const std::string name : {"code.bmp", "code.png", "code.svg", "CODE.PNG"}) {
    const cli_result r = with({"-o", dir / name});
    EXPECT_EQ(r.status, 0) << name << r.err;
    EXPECT_EQ(r.out, "") << name;
    EXPECT_EQ(r.err, warning) << name;
  }
  // With "-o -" the image goes to stdout, and it must match code.bmp byte for byte.
  const cli_result piped = with({"-o", "-"});
  ASSERT_EQ(piped.status, 0) << piped.err;

  const std::string bmp = read_bytes(dir / "code.bmp");
  EXPECT_EQ(piped.out, bmp) << "-o - writes the same BMP";
  const gray_image from_bmp = gray_from_bmp(bmp);
  ASSERT_EQ(from_bmp.width, 332);
  ASSERT_EQ(from_bmp.height, 300);
  const gray_image from_png = gray_from_png(read_bytes(dir / "code.png"));
  const gray_image from_svg = gray_from_svg(read_bytes(dir / "code.svg"));
  // Equality is pixel for pixel, so each writer must put the odd leftover pixel of the margins on
  // the same side as the BMP.
  EXPECT_TRUE(from_png == from_bmp) << "the PNG has the BMP's pixels";
  EXPECT_TRUE(from_svg == from_bmp) << "the SVG has the BMP's geometry";
  EXPECT_TRUE(gray_from_png(read_bytes(dir / "CODE.PNG")) == from_bmp);

  // Each image must be read by both decoders to exactly the content, so the raw '&', '#' and CJK
  // survive every form.
  for (const gray_image* image : {&from_bmp, &from_png, &from_svg}) {
    EXPECT_TRUE(decoders::both_read(*image, content));
  }
}

TEST(SingleCode, SvgIsOnePathNotARectanglePerModule) {
  const scratch_folder dir;
  ASSERT_EQ(run_cli({"--text", "HELLO WORLD 0123456789", "-o", dir / "c.svg"}).status, 0);
  const std::string svg = read_bytes(dir / "c.svg");
  std::size_t paths = 0;
  // Counts each "<path" start, so the whole symbol must be drawn as one path.
  for (std::size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++paths;
  EXPECT_EQ(paths, 1u);
  EXPECT_NE(svg.find("shape-rendering=\"crispEdges\""), std::string::npos);
  // The size bound keeps the file small, which rules out one element per module.
  EXPECT_LT(svg.size(), 20000u);  // runs of modules, not one element each
}

TEST(SingleCode, HostReplacesTheDefault) {
  const scratch_folder dir;
  ASSERT_EQ(run_cli({"--keyword", "boots", "--gid", "7", "--host", "shop.test", "-o", dir / "c.png"}).status, 0);
  EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(dir / "c.png")),
                                  "http://shop.test/search_result.html?search_key=boots&gid=7"));
}

// What a batch refuses in a row, a single code refuses alike: an empty
// keyword or ID, one of nothing but tabs and spaces, a control character.
TEST(SingleCode, AKeywordOrIdABatchWouldRefuseIsRefused) {
  struct refused {
    std::string keyword;
    std::string gid;
    std::string err;
  };
  // The tail shared by every control-character message. Positions count characters from 1, so the
  // tab in "12\t34" is at character 3.
  const std::string holds = " which cannot go into an address; remove it\n";
  // A keyword or ID of only spaces or tabs counts as empty, with the same message as an empty one.
  const std::vector<refused> cases{
      {"", "7", "quorvane-cli: --keyword is empty; a code needs a keyword and an item ID\n"},
      {"boots", "", "quorvane-cli: --gid is empty; a code needs a keyword and an item ID\n"},
      {"boots", "\t", "quorvane-cli: --gid is empty; a code needs a keyword and an item ID\n"},
      {"  ", "7", "quorvane-cli: --keyword is empty; a code needs a keyword and an item ID\n"},
      {"boots", "12\t34", "quorvane-cli: --gid holds U+0009 (a tab) at character 3," + holds},
      {"rain\nboots", "7", "quorvane-cli: --keyword holds U+000A (a line feed) at character 5," + holds},
      {"boots", "7\x7F", "quorvane-cli: --gid holds U+007F (DEL) at character 2," + holds},
      {"boots", "\x01", "quorvane-cli: --gid holds U+0001 (a control character) at character 1," + holds},
  };
  for (const refused& c : cases) {
    const scratch_folder dir;
    const cli_result r = run_cli({"--keyword", c.keyword, "--gid", c.gid, "-o", dir / "c.png"});
    EXPECT_EQ(r.status, 1) << c.keyword << "|" << c.gid;
    EXPECT_EQ(r.err, c.err);
    // A refused code writes no file, not even an empty one.
    EXPECT_TRUE(dir.names().empty()) << "nothing is written";
  }
  // "--text -" reads stdin, and run_cli sends none here, so it gets the standard-input message
  // rather than the --text one.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--text", ""}, {"--text", "-"}}) {
    const cli_result r = run_cli(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, args[1].empty()
                         ? "quorvane-cli: --text is empty, so there is nothing to encode; give the text to encode\n"
                         : "quorvane-cli: standard input is empty, so there is nothing to encode; send the text to "
                           "encode\n");
  }
}

// An invisible or direction-changing character is encoded as given, with a
// warning naming it: the text beside the code does not show it.
TEST(SingleCode, InvisibleCharactersAreWarnedOfAndKept) {
  const std::string gid = "12" + utf8(u8"\u200B") + "3";
  const std::string keyword = utf8(u8"雨靴\u202E");
  const cli_result r = run_cli({"--keyword", keyword, "--gid", gid, "-o", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The warnings come in this order: the ID's digits, then the keyword's character, then the ID's
  // character.
  EXPECT_EQ(
      r.err,
      "quorvane-cli: warning: the item ID \"" + gid +
          "\" is not all digits; check that it is the shop's item ID\n"
          "quorvane-cli: warning: U+202E (a direction-changing character) in the keyword goes into the code unseen "
          "and turns the text after it around; remove it if it is not meant to be there\n"
          "quorvane-cli: warning: U+200B (a zero-width space) in the item ID goes into the code unseen; remove it "
          "if it is not meant to be there\n");
  // The invisible characters stay in the content that the decoders read back.
  EXPECT_TRUE(decoders::both_read(gray_from_bmp(r.out), search + keyword + "&gid=" + gid));
}

TEST(SingleCode, TextFromStandardInputKeepsEveryByte) {
  // The trailing newline, the missing final newline and the CRLF must all decode unchanged, so no
  // byte of stdin is trimmed.
  for (const std::string& input :
       {std::string("line one\nline two\n"), std::string("no final newline"), utf8(u8"中文\r\n")}) {
    const cli_result r = run_cli({"--text", "-", "-o", "-"}, input);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(decoders::both_read(gray_from_bmp(r.out), input));
  }
}

// GBK has no euro sign in GB18030's sense, no emoji and no CJK extension B;
// GB18030 gives each of them bytes, so they reach the code unchanged.
TEST(SingleCode, CharactersBeyondGbkArriveWhole) {
  // A euro sign, an emoji and a CJK extension B character, each of which must decode back exactly.
  const std::string text = utf8(u8"价格 €5 😀 𠀀");
  const cli_result image = run_cli({"--text", text, "-o", "-"});
  ASSERT_EQ(image.status, 0) << image.err;
  EXPECT_TRUE(decoders::both_read(gray_from_bmp(image.out), text));

  // Outside the assertions: their text is kept as a GBK literal.
  const std::string gid = utf8(u8"😀");
  const cli_result info = run_cli({"--keyword", text, "--gid", gid, "--info"});
  ASSERT_EQ(info.status, 0) << info.err;
  // The content field echoes the full keyword and ID as UTF-8.
  EXPECT_TRUE(info.out.ends_with(" content=" + search + text + "&gid=" + gid + "\n")) << info.out;
}

TEST(SingleCode, SizeIsTheImageSize) {
  const scratch_folder dir;
  ASSERT_EQ(run_cli({"--text", "x", "--size", "25x25", "-o", dir / "a.png"}).status, 0);
  // The separator is accepted as 'x' or 'X', and a very oblong 1000x60 image must still decode.
  ASSERT_EQ(run_cli({"--text", "x", "--size", "1000X60", "-o", dir / "b.bmp"}).status, 0);
  const gray_image a = gray_from_png(read_bytes(dir / "a.png"));
  const gray_image b = gray_from_bmp(read_bytes(dir / "b.bmp"));
  EXPECT_EQ(std::make_pair(a.width, a.height), std::make_pair(25, 25));
  EXPECT_EQ(std::make_pair(b.width, b.height), std::make_pair(1000, 60));
  EXPECT_TRUE(decoders::both_read(a, "x"));
  EXPECT_TRUE(decoders::both_read(b, "x"));
  const cli_result plain = run_cli({"--text", "x", "-o", "-"});
  EXPECT_EQ(gray_from_bmp(plain.out).width, 500) << "500x500 when --size is not given";
}

// Info and BmpBytes use the 已启动模块 fixture because their tests call 创建二维码 and read 共享二维码 directly.
class Info : public 已启动模块 {};

// The tool adds nothing of its own to a BMP: its bytes are the routine's.
class BmpBytes : public 已启动模块 {};

TEST_F(BmpBytes, AreTheRoutinesUnchanged) {
  const scratch_folder dir;
  const std::string keyword = utf8(u8"雨靴");
  const cli_result r =
      run_cli({"--keyword", keyword, "--gid", "77", "--level", "q", "--size", "333x250", "-o", dir / "c.bmp"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Builds the same GBK content the tool encodes. The conversion's result is dereferenced without
  // a check, so it must succeed.
  const std::string gbk = *platform::utf8_to_gbk(search + keyword + "&gid=77");
  // The tool is given "q" in lower case and 333x250, and its file must equal this output byte for
  // byte.
  const 字节集 bmp = 创建二维码(gbk, "q", 333, 250);
  EXPECT_EQ(read_bytes(dir / "c.bmp"), std::string(bmp.begin(), bmp.end()));
}

TEST_F(Info, MatchesTheModulesRecord) {
  struct info_case {
    std::vector<std::string> args;
    std::string content;  // UTF-8
    std::optional<std::string> level;
    std::string mode, level_name;
  };
  // Level letters may be lower case and are reported in upper case ("q" gives Q). When no level is
  // given, L is reported. The 500-character text needs the byte mode.
  const std::vector<info_case> cases{
      {{"--text", "0123456789", "--level", "M"}, "0123456789", "M", utf8(u8"数字"), "M"},
      {{"--text", "HELLO WORLD", "--level", "q"}, "HELLO WORLD", "q", utf8(u8"字母数字"), "Q"},
      {{"--keyword", utf8(u8"雨靴"), "--gid", "99", "--level", "H"},
       search + utf8(u8"雨靴") + "&gid=99",
       "H",
       utf8(u8"字节"),
       "H"},
      {{"--text", std::string(500, 'a')}, std::string(500, 'a'), std::nullopt, utf8(u8"字节"), "L"},
  };
  for (const info_case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("--info");
    const cli_result r = run_cli(args);
    ASSERT_EQ(r.status, 0) << r.err;
    auto f = info_fields(r.out);
    // The nine fields are version, mask, mode, level, total, data, ec, blocks and content.
    ASSERT_EQ(f.size(), 9u) << r.out;

    const std::string gbk = *platform::utf8_to_gbk(c.content);
    const std::optional<std::string_view> level = c.level ? std::optional<std::string_view>(*c.level) : std::nullopt;
    // The record is read from 共享二维码 right after this call, so the call must come before the reads.
    // The size passed is the same 500x500 the tool uses when --size is absent.
    创建二维码(gbk, level, 500, 500);
    const 二维码类& record = 共享二维码;
    EXPECT_EQ(f["version"], std::to_string(record.取版本号()));
    EXPECT_EQ(f["mask"], std::to_string(record.取掩码()));
    EXPECT_EQ(f["mode"], c.mode);
    EXPECT_EQ(f["level"], c.level_name);
    EXPECT_EQ(f["total"], std::to_string(record.取总字节数()));
    EXPECT_EQ(f["data"], std::to_string(record.取数据字节数()));
    EXPECT_EQ(f["ec"], std::to_string(record.取容错字节数()));
    EXPECT_EQ(f["blocks"], std::to_string(record.取块数()));
    EXPECT_EQ(f["content"], c.content);
  }
}

// The well-known figures for a version 1 code at level H: 26 codewords, 9 of data and 17 of error
// correction, in one block.
TEST_F(Info, KnownValuesOfASmallSymbol) {
  const cli_result r = run_cli({"--text", "0123456789", "--level", "H", "--info"});
  auto f = info_fields(r.out);
  EXPECT_EQ(f["version"], "1");
  EXPECT_EQ(f["total"], "26");
  EXPECT_EQ(f["data"], "9");
  EXPECT_EQ(f["ec"], "17");
  EXPECT_EQ(f["blocks"], "1");
}

TEST(InfoLine, ContentStaysOneLine) {
  // A backslash, tab, CR, LF and a control byte, sent on stdin.
  const cli_result r = run_cli({"--text", "-", "--info"}, "a\\b\tc\r\nd\x01");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1);
  // In the content the backslash is doubled, the tab, CR and LF become \t, \r and \n, and other
  // control bytes become \x and two hex digits. This keeps the line's only newline at its end.
  EXPECT_TRUE(r.out.ends_with(" content=a\\\\b\\tc\\r\\nd\\x01\n")) << r.out;
}

TEST(InfoLine, GoesToStderrWhenStdoutCarriesTheImage) {
  const cli_result r = run_cli({"--text", "abc", "-o", "-", "--info"});
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(decoders::both_read(gray_from_bmp(r.out), "abc"));
  // With the image on stdout, the info line moves to stderr.
  EXPECT_TRUE(r.err.starts_with("version=1 ")) << r.err;
}

TEST(InfoLine, IsPrintedBesidesAFile) {
  const scratch_folder dir;
  const cli_result r = run_cli({"--text", "abc", "-o", dir / "a.svg", "--info"});
  ASSERT_EQ(r.status, 0);
  // With a file as the output, the info line stays on stdout.
  EXPECT_TRUE(r.out.starts_with("version=1 ")) << r.out;
  EXPECT_TRUE(decoders::both_read(gray_from_svg(read_bytes(dir / "a.svg")), "abc"));
}

}  // namespace
