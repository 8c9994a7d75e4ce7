// One meaning of --size: the code's side, quiet zone included, in every
// format; a PDF's caption adds its room to the page; SVG and PDF carry the
// millimetres asked for exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/pdf_tools.h"

namespace {

const std::string boots = "http://m.example.com/search_result.html?search_key=boots&gid=7";

std::string attribute(const std::string& svg, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const std::size_t at = svg.find(key);
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size();
  return svg.substr(start, svg.find('"', start) - start);
}

struct svg_case {
  std::string size;
  std::string dpi;
  std::string width, height;
};

TEST(SizeMeaning, AnSvgCarriesTheMillimetresAsAsked) {
  const scratch_folder dir;
  const std::vector<svg_case> cases{
      {"30mm", "96", "30mm", "30mm"},  // 113.4 pixels at 96 dpi
      {"30x40mm", "96", "30mm", "40mm"},
      {"29.7mm", "300", "29.7mm", "29.7mm"},
  };
  for (const svg_case& c : cases) {
    SCOPED_TRACE(c.size + " at " + c.dpi);
    const cli_result r =
        run_cli({"--keyword", "boots", "--gid", "7", "--size", c.size, "--dpi", c.dpi, "-o", dir / "c.svg"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = read_bytes(dir / "c.svg");
    EXPECT_EQ(attribute(svg, "width"), c.width);
    EXPECT_EQ(attribute(svg, "height"), c.height);
  }
}

// The code's dark modules span its side less the quiet zone: version 4 is
// 33 modules, 37 with the quiet zone of 2.
void expect_code_side(const page_raster& page, const mm_region& where, double side_mm) {
  mm_region code;
  dark_pixels(page, where, &code);
  const double module = side_mm / 37;
  EXPECT_NEAR(code.width, 33 * module, module / 2);
  EXPECT_NEAR(code.height, 33 * module, module / 2);
}

TEST(SizeMeaning, APdfsCodeIsTheAskedSideWithOrWithoutACaption) {
  const scratch_folder dir;
  const cli_result plain = run_cli({"--keyword", "boots", "--gid", "7", "--size", "30mm", "-o", dir / "a.pdf"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  const pdf_info a = read_pdf_info(dir / "a.pdf");
  EXPECT_NEAR(a.width_mm, 30, 0.01);
  EXPECT_NEAR(a.height_mm, 30, 0.01);
  expect_code_side(rasterise(dir / "a.pdf", 1, 600), {0, 0, 30, 30}, 30);

  const cli_result captioned =
      run_cli({"--keyword", "boots", "--gid", "7", "--size", "30mm", "--caption", "both", "-o", dir / "b.pdf"});
  ASSERT_EQ(captioned.status, 0) << captioned.err;
  const pdf_info b = read_pdf_info(dir / "b.pdf");
  // The caption's lines and the label's padding are added around the code.
  EXPECT_GT(b.width_mm, 30);
  EXPECT_GT(b.height_mm, b.width_mm);
  const mm_region page{0, 0, b.width_mm, b.height_mm};
  const page_raster raster = rasterise(dir / "b.pdf", 1, 600);
  EXPECT_TRUE(both_read_region(raster, page, boots));
  // The caption is text, not modules: measure above it.
  expect_code_side(raster, {0, 0, b.width_mm, b.width_mm}, 30);
  const std::string text = pdf_text(dir / "b.pdf", 1);
  EXPECT_NE(text.find("boots\n7"), std::string::npos) << text;
}

}  // namespace
