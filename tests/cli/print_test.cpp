// PDFs and label sheets from the real program: one code as a page of its
// size, a sheet of one code's labels, a batch's sheet, cut marks, and every
// refusal with its exact message, before anything is written.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "support/cli_run.h"
#include "print/sheet_template.h"
#include "support/pdf_tools.h"

namespace {

const std::string search = "http://m.example.com/search_result.html?search_key=";

std::string url(const std::string& keyword, const std::string& gid) { return search + keyword + "&gid=" + gid; }

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PdfOutput, OneCodeAtTheAskedSize) {
  const scratch_folder dir;
  const cli_result r = run_cli({"--keyword", "boots", "--gid", "7", "--size", "25x40mm", "-o", dir / "a.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const pdf_info info = read_pdf_info(dir / "a.pdf");
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.width_mm, 25, 0.01);
  EXPECT_NEAR(info.height_mm, 40, 0.01);
  const page_raster page = rasterise(dir / "a.pdf", 1);
  EXPECT_TRUE(both_read_region(page, {0, 0, 25, 40}, url("boots", "7")));
  // Version 4: 33 modules and a quiet zone of 2 across the 25 mm, centred.
  mm_region code;
  dark_pixels(page, {0, 0, 25, 40}, &code);
  const double module = 25.0 / 37;
  EXPECT_NEAR(code.width, 33 * module, module);
  EXPECT_NEAR(code.y, (40 - 33 * module) / 2, module);

  // With its caption, the page is a label.
  const cli_result c =
      run_cli({"--keyword", "boots", "--gid", "7", "--size", "50x30mm", "--caption", "both", "-o", dir / "b.pdf"});
  ASSERT_EQ(c.status, 0) << c.err;
  const std::string text = pdf_text(dir / "b.pdf", 1);
  EXPECT_NE(text.find("boots\n7"), std::string::npos) << text;
  EXPECT_TRUE(both_read_region(rasterise(dir / "b.pdf", 1), {0, 0, 50, 30}, url("boots", "7")));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.pdf", "b.pdf"}));
}

TEST(PdfOutput, BatchOfPdfFiles) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "a,1\nb,2\n");
  const cli_result r =
      run_cli({"--batch", dir / "items.csv", "--out-dir", dir / "out", "--format", "pdf", "--size", "20mm"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.names("out"), (std::vector<std::string>{"0001-1.pdf", "0002-2.pdf", "index.csv"}));
  EXPECT_TRUE(both_read_region(rasterise(dir / "out/0002-2.pdf", 1), {0, 0, 20, 20}, url("b", "2")));
}

TEST(LabelSheet, OneCodeFillsAPage) {
  const scratch_folder dir;
  const cli_result r =
      run_cli({"--keyword", utf8(u8"雨靴"), "--gid", "600123456789", "--sheet", "a4-3x7", "-o", dir / "s.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(read_pdf_info(dir / "s.pdf").pages, 1);
  const output::sheet_template sheet = *output::builtin_sheet("a4-3x7");
  const page_raster page = rasterise(dir / "s.pdf", 1, 200);
  for (std::size_t i = 0; i < sheet.labels_per_page(); ++i) {
    const output::mm_box b = output::label_box(sheet, i);
    EXPECT_TRUE(both_read_region(page, {b.x, b.y, b.width, b.height}, url(utf8(u8"雨靴"), "600123456789")))
        << "label " << i + 1;
  }
  const std::string text = pdf_text(dir / "s.pdf", 1);
  EXPECT_EQ(occurrences(text, utf8(u8"雨靴")), 21u);
  EXPECT_EQ(occurrences(text, "600123456789"), 21u);
}

// A list's caption column is a label's first line in place of the
// keyword; a row with an empty caption shows its keyword.
TEST(LabelSheet, TheListsCaptionColumnIsTheFirstLine) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv",
              utf8(u8"关键词,宝贝ID,价格,标题\nboots,600123456789,9.9,红色雨靴\ngloves,600123456790,5,\n"));
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--sheet", "a4-3x8", "-o", dir / "s.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = pdf_text(dir / "s.pdf", 1);
  EXPECT_EQ(occurrences(text, utf8(u8"红色雨靴")), 1u) << text;
  EXPECT_EQ(occurrences(text, "boots"), 0u) << text;
  EXPECT_EQ(occurrences(text, "gloves"), 1u) << text;
  EXPECT_EQ(occurrences(text, "600123456790"), 1u) << text;
}

// A caption character that no installed font has would print as a box.
TEST(LabelSheet, CaptionCharactersInNoFontAreWarnedOf) {
  const scratch_folder dir;
  const std::string keyword = utf8(u8"雨靴 👢 x\u0378");
  const cli_result r =
      run_cli({"--keyword", keyword, "--gid", "1", "--size", "60x30mm", "--caption", "both", "-o", dir / "a.pdf"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "quorvane-cli: warning: a space in the keyword may end the address for scanners that stop at a space "
            "(--escape percent-encodes it)\n"
            "quorvane-cli: warning: 1 character of the caption is in no installed font and print as boxes; install "
            "a font that has them (for Chinese: fonts-noto-cjk or fonts-wqy-zenhei; for emoji: "
            "fonts-noto-color-emoji)\n");
  EXPECT_TRUE(both_read_region(rasterise(dir / "a.pdf", 1, 200), {0, 0, 60, 30}, url(keyword, "1")));
}

// A row that cannot be made is reported and left out, and the next good
// row takes its place; a code too large for the labels is such a row.
TEST(LabelSheet, BatchLeavesOutBadRowsWithoutGaps) {
  const scratch_folder dir;
  std::string csv = "keyword,gid\n";
  for (int i = 1; i <= 26; ++i) {
    const std::string n = std::to_string(i);
    csv.append("k").append(n).append(",").append(n).append("\n");
  }
  csv.append(1500, 'x').append(",27\n");  // version 29: too small a module on 12 mm labels
  csv += "last,28\n";
  write_bytes(dir / "items.csv", csv);
  const cli_result r = run_cli({"--batch", dir / "items.csv", "--sheet", "custom", "--grid", "5x5", "--label",
                                "30x12mm", "--margins", "10,10,5,5", "--caption", "gid", "-o", dir / "s.pdf"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "quorvane-cli: row 27 (line 28): a label of 30x12mm is too small for this code (version 29, 133 modules "
            "and a quiet zone of 2 on each side): its modules would be 0.07 mm, and a printed code needs at least "
            "0.25 mm; the code itself needs at least 34.25 mm across\n"
            "quorvane-cli: warning: 27 of 27 codes have modules under 0.4 mm (the smallest 0.27 mm); phones at hand "
            "distance struggle below 0.4 mm: give larger labels or a lower --level\n"
            "quorvane-cli: 1 of 28 rows failed\n");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"items.csv", "s.pdf"}));
  EXPECT_EQ(read_pdf_info(dir / "s.pdf").pages, 2);
  const page_raster second = rasterise(dir / "s.pdf", 2);
  EXPECT_TRUE(both_read_region(second, {10, 10, 30, 12}, url("k26", "26")));
  EXPECT_TRUE(both_read_region(second, {45, 10, 30, 12}, url("last", "28")));
  EXPECT_EQ(pdf_text(dir / "s.pdf", 2), "26\n\n28\n\n\f") << "the IDs alone";
}

TEST(LabelSheet, CutMarksInTheMargins) {
  const scratch_folder dir;
  for (const bool marks : {false, true}) {
    std::vector<std::string> args{"--text", "x", "--sheet", "a4-2x5", "-o", dir / "c.pdf"};
    if (marks) args.push_back("--cut-marks");
    const cli_result r = run_cli(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const page_raster page = rasterise(dir / "c.pdf", 1, 150);
    // a4-2x5: columns from 15 mm, rows from 13.5 mm; marks stop 1 mm short.
    EXPECT_EQ(dark_pixels(page, {14.5, 7, 1, 5}) > 0, marks) << "above the first column's left edge";
    EXPECT_EQ(dark_pixels(page, {8, 13, 5, 1}) > 0, marks) << "left of the first row's top edge";
    EXPECT_EQ(dark_pixels(page, {0, 0, 15, 13}), marks ? dark_pixels(page, {0, 0, 15, 13}) : 0u);
    EXPECT_EQ(dark_pixels(page, {16, 14.5, 80, 1}), 0u) << "no mark on a card";
  }
}

TEST(LabelSheet, RefusalsBeforeAnythingIsWritten) {
  const scratch_folder dir;
  write_bytes(dir / "items.csv", "a,1\n");
  const std::string out = dir / "s.pdf";
  struct refusal {
    std::vector<std::string> args;
    std::string message;
  };
  // For one code, unless the case names its rows or text.
  const std::vector<refusal> cases{
      {{"--sheet", "a4-4x10", "-o", out},
       "--sheet wants a4-3x8, a4-3x7, a4-2x5, roll-40x30, roll-50x30, roll-60x40, roll-70x50, roll-100x50, custom or "
       "roll; got \"a4-4x10\""},
      {{"--sheet", "custom", "--grid", "3x8", "-o", out}, "--sheet custom needs --grid, --label and --margins"},
      {{"--sheet", "a4-3x8", "--grid", "3x8", "-o", out},
       "--grid, --label and --margins describe a custom sheet: use them with --sheet custom"},
      {{"--sheet", "custom", "--grid", "3x0", "--label", "70x37mm", "--margins", "0,0", "-o", out},
       "--grid wants CxR, columns by rows of labels, each from 1 to 100 (e.g. 3x8); got \"3x0\""},
      {{"--sheet", "custom", "--grid", "3x8", "--label", "70x", "--margins", "0,0", "-o", out},
       "--label wants WxH in millimetres, each more than 0 and within an A4 page (e.g. 70x37mm); got \"70x\""},
      {{"--sheet", "custom", "--grid", "3x8", "--label", "70x37", "--margins", "1,2,3", "-o", out},
       "--margins wants T,L or T,L,gapX,gapY in millimetres: the top and left margins, and the gaps between columns "
       "and between rows (e.g. 15.15,7.21,2.54,0); got \"1,2,3\""},
      {{"--sheet", "custom", "--grid", "3x8", "--label", "70x37mm", "--margins", "0,1", "-o", out},
       "the labels do not fit across an A4 page (210x297mm): a left margin of 1 mm, 3 labels of 70 mm and gaps of "
       "0 mm need 211 mm"},
      {{"--sheet", "custom", "--grid", "3x8", "--label", "60x37mm", "--margins", "2,0,5,0", "-o", out},
       "the labels do not fit down an A4 page (210x297mm): a top margin of 2 mm, 8 labels of 37 mm and gaps of 0 mm "
       "need 298 mm"},
      {{"--sheet", "custom", "--grid", "10x20", "--label", "14x9mm", "--margins", "0,0", "-o", out},
       "labels of 14x9mm are too small for a code with its caption: they leave 6.2 mm for it, and the smallest "
       "code (version 1, 21 modules and a quiet zone of 2) needs 6.25 mm at 0.25 mm a module"},
      {{"--sheet", "a4-3x8", "-o", dir / "s.png"},
       "--sheet writes a PDF: name the file .pdf, not \"" + (dir / "s.png") + "\""},
      {{"--sheet", "a4-3x8"}, "--sheet writes one PDF: name it with -o FILE.pdf"},
      {{"--sheet", "a4-3x8", "--size", "30mm", "-o", out},
       "--size and --dpi do not apply to --sheet: the labels' size decides the code's"},
      {{"--caption", "both", "-o", dir / "a.png"},
       "--caption is for PDFs and label sheets (-o FILE.pdf, --format pdf, --sheet)"},
      {{"--caption", "title", "-o", out}, "--caption wants none, keyword, gid or both; got \"title\""},
      {{"--cut-marks", "-o", out}, "--cut-marks belongs to --sheet"},
      // The size is the code's: one smaller than any code is refused, caption or not.
      {{"--size", "5mm", "--caption", "both", "-o", out},
       "--size: labels of 5x5mm are too small for a code with its caption: they leave 0 mm for it, and the smallest "
       "code (version 1, 21 modules and a quiet zone of 2) needs 6.25 mm at 0.25 mm a module"},
      {{"-o", dir / "a.pdfx"},
       "cannot tell the format of \"" + (dir / "a.pdfx") + "\": name it .bmp, .png, .svg or .pdf"},
      {{"--batch", dir / "items.csv", "--sheet", "a4-3x8", "--out-dir", dir / "o", "-o", out},
       "--sheet puts the batch's labels into one PDF, named by -o; --out-dir and --format do not apply"},
      {{"--batch", dir / "items.csv", "--sheet", "a4-3x8"}, "--sheet writes one PDF: name it with -o FILE.pdf"},
      {{"--text", "x", "--caption", "keyword", "--sheet", "a4-3x8", "-o", out},
       "--caption keyword shows the keyword or item ID, which --text does not have"},
  };
  for (const refusal& c : cases) {
    std::vector<std::string> args = c.args;
    if (c.args[0] != "--batch" && c.args[0] != "--text") args.insert(args.begin(), {"--keyword", "k", "--gid", "1"});
    const cli_result r = run_cli(args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), "quorvane-cli: " + c.message + "\n");
  }
  // Labels that hold some codes but not this one: the code cannot be made.
  const cli_result larger = run_cli({"--keyword", "k", "--gid", "1", "--sheet", "custom", "--grid", "10x20", "--label",
                                     "16x10mm", "--margins", "0,0", "-o", out});
  EXPECT_EQ(larger.status, 1);
  EXPECT_EQ(larger.err,
            "quorvane-cli: a label of 16x10mm is too small for this code (version 4, 33 modules and a quiet zone of 2 "
            "on each side): its modules would be 0.2 mm, and a printed code needs at least 0.25 mm; the code itself "
            "needs at least 9.25 mm across\n");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"items.csv"});
}

// Without the print module a PNG is still made, and a PDF is refused with
// where the module was looked for.
TEST(PrintModule, MissingIsSaidAndNothingIsWritten) {
  const scratch_folder dir;
  std::filesystem::copy_file(QUORVANE_CLI, dir / "quorvane-cli");
  const std::string alone = dir / "quorvane-cli";
  const cli_result png = run_cli_program(alone, {"--text", "x", "-o", dir / "x.png"});
  EXPECT_EQ(png.status, 0) << png.err;
  const cli_result pdf = run_cli_program(alone, {"--text", "x", "-o", dir / "x.pdf"});
  EXPECT_EQ(pdf.status, 1);
  const std::string folder = std::filesystem::canonical(dir.path()).string();
  EXPECT_EQ(pdf.err,
            "quorvane-cli: PDF output needs Quorvane's print module, which is not installed with this "
            "program (looked for " +
                folder + "/../" + QUORVANE_PRINT_MODULE_PATH + "/quorvane-print.so, " + folder +
                "/quorvane-print.so)\n");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"quorvane-cli", "x.png"}));
}

}  // namespace
