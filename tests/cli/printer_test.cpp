// Codes for a known printer (--printer-dpi): modules of a whole number of
// its dots, the code's edges on its dot grid, the real size said, and the
// warning that names the smallest good size.

#include <gtest/gtest.h>

#include <regex>

#include "images.h"
#include "support/cli_run.h"
#include "print/sheet_template.h"
#include "support/pdf_tools.h"

namespace {

const std::string search = "http://m.example.com/search_result.html?search_key=";

std::string url(const std::string& keyword, const std::string& gid) { return search + keyword + "&gid=" + gid; }

// "dots=6" of --info.
int info_dots(const std::string& info) {
  std::smatch m;
  return std::regex_search(info, m, std::regex(" dots=([0-9]+) ")) ? std::stoi(m[1]) : 0;
}

TEST(PrinterDots, ThirtyMillimetresAt203DpiAreWholeDots) {
  const scratch_folder dir;
  const cli_result r = run_cli({"--keyword", utf8(u8"雨靴"), "--gid", "600123456789", "--size", "30mm", "--printer-dpi",
                                "203", "--info", "-o", dir / "a.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Version 4 with its quiet zone is 37 modules: 30 mm are 239.8 dots, 6.48
  // a module; 6 is the nearest, and the code 222 dots, 27.78 mm.
  EXPECT_NE(r.out.find(" size=27.78mm module=0.751mm dots=6 dpi=203 "), std::string::npos) << r.out;
  const pdf_info info = read_pdf_info(dir / "a.pdf");
  EXPECT_NEAR(info.width_mm, 222 * 25.4 / 203, 0.01);
  const page_raster page = rasterise(dir / "a.pdf", 1, 203, false, false);
  EXPECT_EQ(page.width, 222);
  const pixel_runs runs = runs_in(page, {0, 0, info.width_mm, info.width_mm});
  EXPECT_TRUE(runs.all_multiples_of(6)) << testing::PrintToString(runs.dark) << testing::PrintToString(runs.light);
  EXPECT_EQ(runs.dark.begin()->first, 6);
  EXPECT_TRUE(both_read_region(rasterise(dir / "a.pdf", 1, 406, false, false), {0, 0, 28, 28},
                               url(utf8(u8"雨靴"), "600123456789")));
}

TEST(PrinterDots, EveryCaptionedLabelOnASheetIsOnTheDots) {
  const scratch_folder dir;
  // 300 dpi, an A4 sheet whose labels start off the dot grid (63.5 mm pitch).
  const cli_result r = run_cli(
      {"--keyword", "boots", "--gid", "7", "--sheet", "a4-3x7", "--printer-dpi", "300", "--info", "-o", dir / "s.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  const int dots = info_dots(r.out);
  ASSERT_GT(dots, 0) << r.out;
  const page_raster page = rasterise(dir / "s.pdf", 1, 300, false, false);
  for (const int label : {0, 4, 20}) {
    // The code lies in the left part of each 63.5 x 38.1 label.
    const double x = 7.21 + (label % 3) * 66.04, y = 15.15 + (label / 3) * 38.1;
    const pixel_runs runs = runs_in(page, {x + 0.5, y + 0.5, 36, 37});
    EXPECT_TRUE(runs.all_multiples_of(dots)) << "label " << label + 1 << testing::PrintToString(runs.dark);
  }
}

TEST(PrinterDots, PngAndSvgInMillimetresGetWholeDots) {
  const scratch_folder dir;
  for (const std::string name : {"a.png", "a.svg"}) {
    const cli_result r = run_cli(
        {"--keyword", "boots", "--gid", "7", "--size", "30mm", "--printer-dpi", "300", "--info", "-o", dir / name});
    ASSERT_EQ(r.status, 0) << r.err;
    // Version 4: 37 modules, 354 dots asked, 10 a module: 370 dots.
    EXPECT_NE(r.out.find(" size=31.33mm module=0.847mm dots=10 dpi=300 "), std::string::npos) << r.out;
  }
  const gray_image png = gray_from_png(read_bytes(dir / "a.png"));
  EXPECT_EQ(png.width, 370);
  EXPECT_TRUE(decoders::both_read(png, url("boots", "7")));
  const std::string svg = read_bytes(dir / "a.svg");
  EXPECT_NE(svg.find("width=\"31.3267mm\" height=\"31.3267mm\" viewBox=\"0 0 370 370\""), std::string::npos) << svg;
  // Unequal sides stay as asked; the modules are the most whole dots that fit.
  const cli_result wide = run_cli(
      {"--keyword", "boots", "--gid", "7", "--size", "40x30mm", "--printer-dpi", "300", "--info", "-o", dir / "b.png"});
  ASSERT_EQ(wide.status, 0) << wide.err;
  EXPECT_NE(wide.out.find(" dots=9 "), std::string::npos) << wide.out;
  EXPECT_EQ(gray_from_png(read_bytes(dir / "b.png")).width, 472);
}

TEST(PrinterDots, SmallModulesNameTheSmallestGoodSize) {
  const scratch_folder dir;
  // 12 mm at 203 dpi: 2 dots a module (0.25 mm); 0.4 mm takes 4 dots, a
  // code of 37 x 4 dots.
  const cli_result r =
      run_cli({"--keyword", "boots", "--gid", "7", "--size", "12mm", "--printer-dpi", "203", "-o", dir / "a.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "quorvane-cli: warning: the modules are 3 dots (0.38 mm) at 203 dpi; phones and hand scanners read "
            "reliably from 0.4 mm, 4 dots a module: give --size 18.52mm or a lower --level\n");
  const cli_result zh = run_cli({"--keyword", "boots", "--gid", "7", "--host", "shop.example.cn", "--size", "12mm",
                                 "--printer-dpi", "203", "-o", dir / "b.png"},
                                {}, {"LANG=zh_CN.UTF-8"});
  EXPECT_EQ(zh.err, utf8(u8"quorvane-cli: 警告：每个模块只有 3 个点（0.38 毫米，203 DPI）；手机和扫码枪要模块至少 0.4 "
                         u8"毫米、每个模块 4 个点才扫得稳：请把 --size 加大到 18.52mm 或降低 --level\n"));
  const cli_result both =
      run_cli({"--keyword", "boots", "--gid", "7", "--dpi", "300", "--printer-dpi", "203", "-o", dir / "c.png"});
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.err.substr(0, both.err.find('\n') + 1),
            "quorvane-cli: --dpi and --printer-dpi differ: on a known printer a picture's pixels are its dots; give "
            "--printer-dpi alone\n");
}

}  // namespace

namespace {

// A list of rows "itemN,100N".
std::string rows(int n) {
  std::string list;
  for (int i = 1; i <= n; ++i) list += "item" + std::to_string(i) + "," + std::to_string(1000 + i) + "\n";
  return list;
}

TEST(LabelRoll, OneLabelAPageAtItsSize) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", rows(20));
  const cli_result r =
      run_cli({"--batch", dir / "items.csv", "--sheet", "roll-50x30", "--printer-dpi", "203", "-o", dir / "r.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  const pdf_info info = read_pdf_info(dir / "r.pdf");
  EXPECT_EQ(info.pages, 20);
  EXPECT_NEAR(info.width_mm, 50, 0.01);
  EXPECT_NEAR(info.height_mm, 30, 0.01);
  for (int page = 1; page <= 20; ++page) {
    const std::string n = std::to_string(page);
    EXPECT_TRUE(both_read_region(rasterise(dir / "r.pdf", page, 300), {0, 0, 50, 30},
                                 url("item" + n, std::to_string(1000 + page))))
        << "page " << page;
    // Landscape: the caption beside the code.
    EXPECT_NE(pdf_text(dir / "r.pdf", page, {28, 0, 22, 30}).find("item" + n), std::string::npos) << page;
  }
  // A roll of one's own, with its gap; its page is the label.
  const cli_result custom = run_cli(
      {"--keyword", "boots", "--gid", "7", "--sheet", "roll", "--label", "38x25", "--gap", "3", "-o", dir / "c.pdf"});
  ASSERT_EQ(custom.status, 0) << custom.err;
  const pdf_info c = read_pdf_info(dir / "c.pdf");
  EXPECT_EQ(c.pages, 1);
  EXPECT_NEAR(c.width_mm, 38, 0.01);
  EXPECT_NEAR(c.height_mm, 25, 0.01);
}

TEST(LabelRoll, RefusalsSayWhatTheRollWants) {
  const scratch_folder dir;
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--sheet", "roll"}, "--sheet roll needs --label WxH, the labels' size in millimetres"},
      {{"--sheet", "roll", "--label", "50x30", "--gap", "40"},
       "--gap wants the gap between the labels in millimetres, from 0 to 30 (e.g. 2); got \"40\""},
      {{"--sheet", "a4-3x8", "--gap", "2"}, "--gap is the gap between the labels of a roll: use it with --sheet roll"},
      {{"--sheet", "a4-3x8", "--first-label", "25"},
       "--first-label wants the place of a label on the page, from 1 to 24; got \"25\""},
      {{"--sheet", "roll-40x30", "--first-label", "2"},
       "--first-label wants the place of a label on the page, from 1 to 1; got \"2\""},
      {{"--first-label", "2"}, "--first-label belongs to --sheet"},
      {{"--sheet", "a4-3x8", "--offset", "1"},
       "--offset wants X,Y in millimetres, each from -20 to 20 (e.g. 0.5,-1); got \"1\""},
      {{"--sheet", "a4-3x8", "--scale", "1.2"},
       "--scale wants a factor from 0.9 to 1.1 (e.g. 1.01 for a printer that prints 1% small); got \"1.2\""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--keyword", "boots", "--gid", "7", "-o", dir / "x.pdf"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const cli_result r = run_cli(args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "quorvane-cli: " + c.message);
  }
  const cli_result calibrate =
      run_cli({"--keyword", "boots", "--gid", "7", "--sheet", "a4-3x8", "--calibrate", "-o", dir / "x.pdf"});
  EXPECT_EQ(calibrate.status, 2);
  EXPECT_EQ(calibrate.err.substr(0, calibrate.err.find('\n')),
            "quorvane-cli: --calibrate makes the calibration page on its own: give it --sheet and -o FILE.pdf, "
            "without a code or a batch");
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
}

TEST(PartUsedSheet, FirstLabelLeavesTheLabelsBeforeItEmpty) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", rows(3));
  const cli_result r =
      run_cli({"--batch", dir / "items.csv", "--sheet", "a4-3x8", "--first-label", "5", "-o", dir / "s.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  const output::sheet_template sheet = *output::builtin_sheet("a4-3x8");
  const page_raster page = rasterise(dir / "s.pdf", 1, 200);
  for (std::size_t i = 0; i < sheet.labels_per_page(); ++i) {
    const output::mm_box b = output::label_box(sheet, i);
    const mm_region region{b.x, b.y, b.width, b.height};
    if (i >= 4 && i < 7) {
      EXPECT_TRUE(both_read_region(page, region, url("item" + std::to_string(i - 3), std::to_string(1000 + i - 3))))
          << "label " << i + 1;
    } else {
      EXPECT_EQ(dark_pixels(page, region), 0u) << "label " << i + 1;
    }
  }
  // One code fills the rest of the page from the first label on.
  const cli_result one =
      run_cli({"--keyword", "boots", "--gid", "7", "--sheet", "a4-3x8", "--first-label", "23", "-o", dir / "o.pdf"});
  ASSERT_EQ(one.status, 0) << one.err;
  const page_raster p = rasterise(dir / "o.pdf", 1, 200);
  for (std::size_t i = 0; i < sheet.labels_per_page(); ++i) {
    const output::mm_box b = output::label_box(sheet, i);
    EXPECT_EQ(dark_pixels(p, {b.x, b.y, b.width, b.height}) > 0, i >= 22) << "label " << i + 1;
  }
}

TEST(PartUsedSheet, CalibrationPageMeasuresTheCorrection) {
  const scratch_folder dir;
  // The square's extent on the page, in mm.
  const auto square = [&](const std::vector<std::string>& more) {
    std::vector<std::string> args{"--sheet", "a4-3x8", "--calibrate", "-o", dir / "c.pdf"};
    args.insert(args.end(), more.begin(), more.end());
    const cli_result r = run_cli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    mm_region extent;
    // The square lies in the middle of the page, between the labels' corners.
    dark_pixels(rasterise(dir / "c.pdf", 1, 300), {74, 115, 62.5, 67}, &extent);
    return extent;
  };
  const mm_region plain = square({});
  EXPECT_NEAR(plain.width, 50, 0.2);
  EXPECT_NEAR(plain.height, 50, 0.2);
  const mm_region moved = square({"--offset", "-2,-3", "--scale", "1.02"});
  EXPECT_NEAR(moved.width, plain.width * 1.02, 0.1);
  // Scaled about the page's corner, then moved.
  EXPECT_NEAR(moved.x, plain.x * 1.02 - 2, 0.2);
  EXPECT_NEAR(moved.y, plain.y * 1.02 - 3, 0.2);
  EXPECT_EQ(read_pdf_info(dir / "c.pdf").pages, 1);
  EXPECT_NE(pdf_text(dir / "c.pdf", 1).find("50 mm"), std::string::npos);
}

}  // namespace

namespace {

TEST(Copies, ACopiesColumnGivesThatManyLabelsInOrder) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", utf8(u8"关键词,宝贝ID,份数\na,1,\nb,2,3\nc,3,1\n"));
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--sheet", "a4-3x8", "-o", dir / "s.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  const output::sheet_template sheet = *output::builtin_sheet("a4-3x8");
  const page_raster page = rasterise(dir / "s.pdf", 1, 200);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"a", "1"}, {"b", "2"}, {"b", "2"}, {"b", "2"}, {"c", "3"}};
  for (std::size_t i = 0; i < sheet.labels_per_page(); ++i) {
    const output::mm_box b = output::label_box(sheet, i);
    const mm_region region{b.x, b.y, b.width, b.height};
    if (i < expected.size()) {
      EXPECT_TRUE(both_read_region(page, region, url(expected[i].first, expected[i].second))) << "label " << i + 1;
    } else {
      EXPECT_EQ(dark_pixels(page, region), 0u) << "label " << i + 1;
    }
  }
  // A folder of files: one file a row, index.csv says how many labels;
  // --copies is for rows that do not say.
  const cli_result f = run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out", "--copies", "2"});
  ASSERT_EQ(f.status, 0) << f.err;
  const std::string index = read_bytes(dir / "out/index.csv");
  EXPECT_NE(index.find("version,copies\r\n"), std::string::npos) << index;
  EXPECT_NE(index.find("a&gid=1,4,2\r\n"), std::string::npos) << index;
  EXPECT_NE(index.find("b&gid=2,4,3\r\n"), std::string::npos) << index;
  EXPECT_NE(index.find("c&gid=3,4,1\r\n"), std::string::npos) << index;
  // A shop export's stock is no number of labels.
  const std::vector<std::pair<std::string, std::string>> stocks{
      {utf8(u8"数量"), "cn"}, {utf8(u8"宝贝数量"), "cn-item"}, {"qty", "qty"}, {"quantity", "quantity"}};
  for (const auto& [stock, tag] : stocks) {
    SCOPED_TRACE(tag);
    const std::string folder = dir / ("stock-" + tag);
    write_bytes(dir / "stock.csv", utf8(u8"关键词,宝贝ID,") + stock + "\na,1,500\n");
    const cli_result s = run_cli({"--batch", dir / "stock.csv", "--out-dir", folder});
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_NE(read_bytes(folder + "/index.csv").find("a&gid=1,4,1\r\n"), std::string::npos);
  }
}

TEST(Copies, BadCountsAreTheRowsOwnFault) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "keyword,gid,copies\na,1,2\nb,2,0\nc,3,two\n");
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--sheet", "a4-3x8", "-o", dir / "s.pdf"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "quorvane-cli: rows 2-3 (2 rows): column C (copies): the number of labels must be a whole number from 1 to "
            "10,000\nquorvane-cli: 2 of 3 rows failed\n");
  write_bytes(dir / "one.csv", "keyword,gid,copies\na,1,2\nc,3,two\n");
  const cli_result one_bad = run_cli({"--batch", dir / "one.csv", "--sheet", "a4-3x8", "-o", dir / "t.pdf"});
  EXPECT_NE(one_bad.err.find("row 2 (line 3): column C (copies): the number of labels must be a whole number from 1 to "
                             "10,000; got \"two\"\n"),
            std::string::npos)
      << one_bad.err;
  // One code: as many labels as asked, from the first label on.
  const cli_result one = run_cli({"--keyword", "boots", "--gid", "7", "--sheet", "a4-3x8", "--first-label", "3",
                                  "--copies", "4", "-o", dir / "o.pdf"});
  ASSERT_EQ(one.status, 0) << one.err;
  const output::sheet_template sheet = *output::builtin_sheet("a4-3x8");
  const page_raster page = rasterise(dir / "o.pdf", 1, 200);
  for (std::size_t i = 0; i < sheet.labels_per_page(); ++i) {
    const output::mm_box b = output::label_box(sheet, i);
    EXPECT_EQ(dark_pixels(page, {b.x, b.y, b.width, b.height}) > 0, i >= 2 && i < 6) << "label " << i + 1;
  }
  const cli_result png = run_cli({"--keyword", "boots", "--gid", "7", "--copies", "2", "-o", dir / "a.png"});
  EXPECT_EQ(png.status, 2);
  EXPECT_EQ(png.err.substr(0, png.err.find('\n')),
            "quorvane-cli: --copies is the number of labels of each code: use it with --sheet or --batch");
}

}  // namespace

namespace {

TEST(ReadBack, ARowThatDoesNotReadBackFailsAndTheRestAreMade) {
  const scratch_folder dir;
  // At 120 pixels of 600 dpi the long row's modules are one pixel, half a
  // dot of the 300-dpi printer it is read back at; the others' are two.
  write_bytes(dir / "items.csv", "a,1\nb,2\n" + std::string(150, 'x') + ",3\nc,4\n");
  const cli_result r = run_cli(
      {"--batch", dir / "items.csv", "--out-dir", dir / "out", "--size", "120x120", "--dpi", "600", "--verify"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("quorvane-cli: row 3 (line 3): the code does not read back at 300 dpi: no reader finds it; its "
                       "modules are too small or too blurred to scan: give a larger size, or --printer-dpi for a "
                       "printer\n"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("quorvane-cli: 3 of 3 codes read back to their own text\nquorvane-cli: 1 of 4 rows failed\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.png", "0002-2.png", "0004-4.png", "index.csv"}));

  // Labels are read back at the printer's resolution: all of these read.
  const cli_result sheet = run_cli(
      {"--batch", dir / "items.csv", "--sheet", "roll-50x30", "--printer-dpi", "203", "--verify", "-o", dir / "r.pdf"});
  EXPECT_EQ(sheet.status, 0) << sheet.err;
  EXPECT_NE(sheet.err.find("quorvane-cli: 4 of 4 codes read back to their own text\n"), std::string::npos) << sheet.err;
  EXPECT_EQ(read_pdf_info(dir / "r.pdf").pages, 4);
}

TEST(ReadBack, ASingleCodeThatDoesNotReadBackIsNotWritten) {
  const scratch_folder dir;
  const cli_result good =
      run_cli({"--keyword", utf8(u8"雨靴"), "--gid", "7", "--size", "30mm", "--verify", "-o", dir / "a.pdf"});
  EXPECT_EQ(good.status, 0) << good.err;
  const cli_result bad =
      run_cli({"--text", std::string(150, 'x'), "--size", "60x60", "--dpi", "600", "--verify", "-o", dir / "b.png"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err,
            "quorvane-cli: the code does not read back at 300 dpi: no reader finds it; its modules are too small or "
            "too blurred to scan: give a larger size, or --printer-dpi for a printer\n");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"a.pdf"});
  const cli_result terminal = run_cli({"--keyword", "a", "--gid", "1", "--verify"});
  EXPECT_EQ(terminal.status, 2);
  EXPECT_EQ(terminal.err.substr(0, terminal.err.find('\n')),
            "quorvane-cli: --verify reads back the codes written to files: give -o FILE (not -) or --batch");
}

}  // namespace

namespace {

TEST(ReadBack, AMissingVerifyModuleIsSaidAndNothingIsWritten) {
  const scratch_folder dir;
  std::filesystem::copy_file(QUORVANE_CLI, dir / "quorvane-cli");
  const std::string alone = dir / "quorvane-cli";
  // Without --verify the reader is never looked for.
  EXPECT_EQ(run_cli_program(alone, {"--text", "x", "-o", dir / "x.png"}).status, 0);
  const cli_result r = run_cli_program(alone, {"--text", "x", "--verify", "-o", dir / "y.png"});
  EXPECT_EQ(r.status, 1);
  const std::string folder = std::filesystem::canonical(dir.path()).string();
  EXPECT_EQ(r.err,
            "quorvane-cli: --verify needs Quorvane's verify module, which is not installed with this program "
            "(looked for " +
                folder + "/../" + QUORVANE_PRINT_MODULE_PATH + "/quorvane-verify.so, " + folder +
                "/quorvane-verify.so)\n");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"quorvane-cli", "x.png"}));
}

}  // namespace
