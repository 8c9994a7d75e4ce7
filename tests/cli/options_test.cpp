// Physical sizes, quiet zones and colours on the command line: what they
// make, and the combinations that are refused before anything is written.

#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <filesystem>

#include "support/cli_run.h"
#include "images.h"

namespace {

struct png_facts {
  int width = 0, height = 0, colour_type = -1;
  png_uint_32 per_metre_x = 0, per_metre_y = 0;
  int unit = -1;
};

png_facts read_png_facts(const std::string& bytes) {
  png_facts f;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return f;
  f.width = static_cast<int>(image.width);
  f.height = static_cast<int>(image.height);
  png_image_free(&image);
  // The resolution through libpng's full reader.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  struct input {
    const std::string* bytes;
    std::size_t at;
  } in{&bytes, 0};
  png_set_read_fn(png, &in, [](png_structp p, png_bytep out, png_size_t n) {
    auto* i = static_cast<input*>(png_get_io_ptr(p));
    std::memcpy(out, i->bytes->data() + i->at, n);
    i->at += n;
  });
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_read_info(png, info);
    f.colour_type = png_get_color_type(png, info);
    png_get_pHYs(png, info, &f.per_metre_x, &f.per_metre_y, &f.unit);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return f;
}

std::string attribute(const std::string& svg, const std::string& name) {
  const std::size_t at = svg.find(" " + name + "=\"");
  if (at == std::string::npos) return {};
  const std::size_t start = at + name.size() + 3;
  return svg.substr(start, svg.find('"', start) - start);
}

TEST(PhysicalSize, MillimetresBecomePixelsAtTheResolution) {
  const scratch_folder dir;
  const cli_result png = run_cli({"--text", "LABEL 42", "--size", "30mm", "--dpi", "300", "-o", dir / "c.png"});
  ASSERT_EQ(png.status, 0) << png.err;
  EXPECT_EQ(png.err, "");
  const png_facts f = read_png_facts(read_bytes(dir / "c.png"));
  EXPECT_EQ(f.width, 354);  // 30 mm at 300 dpi is 354.3 pixels
  EXPECT_EQ(f.height, 354);
  EXPECT_EQ(f.unit, PNG_RESOLUTION_METER);
  EXPECT_EQ(f.per_metre_x, 11811u);  // 300 dpi
  EXPECT_EQ(f.per_metre_y, 11811u);
  EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(dir / "c.png")), "LABEL 42"));

  const cli_result svg = run_cli({"--text", "LABEL 42", "--size", "40x25.4mm", "--dpi", "600", "-o", dir / "c.svg"});
  ASSERT_EQ(svg.status, 0) << svg.err;
  const std::string text = read_bytes(dir / "c.svg");
  EXPECT_EQ(attribute(text, "width"), "40mm");  // as asked, though the grid is 945 pixels at 600 dpi
  EXPECT_EQ(attribute(text, "height"), "25.4mm");
  EXPECT_EQ(attribute(text, "viewBox"), "0 0 945 600");

  // Pixels stay the unit of a plain size; the resolution is still stored.
  const cli_result plain = run_cli({"--text", "x", "--size", "200x100", "-o", dir / "p.png"});
  ASSERT_EQ(plain.status, 0);
  const png_facts p = read_png_facts(read_bytes(dir / "p.png"));
  EXPECT_EQ(std::make_pair(p.width, p.height), std::make_pair(200, 100));
  EXPECT_EQ(p.per_metre_x, 3780u);  // 96 dpi
  EXPECT_EQ(attribute(read_bytes(dir / "c.svg"), "shape-rendering"), "crispEdges");
}

TEST(PhysicalSize, SmallModulesAreWarnedOfOnlyForAPhysicalSize) {
  const scratch_folder dir;
  // Version 1 in 10 mm at 300 dpi: 118 pixels, 4 a module, 0.34 mm.
  const cli_result small = run_cli({"--text", "x", "--size", "10mm", "--dpi", "300", "-o", dir / "a.png"});
  EXPECT_EQ(small.status, 0);
  EXPECT_EQ(small.err,
            "quorvane-cli: warning: the modules are 0.34 mm (4 pixels at 300 dpi); phones at hand distance struggle "
            "below 0.4 mm: give a larger --size or a lower --level\n");
  EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(dir / "a.png")), "x"));
  const cli_result fine = run_cli({"--text", "x", "--size", "12mm", "--dpi", "300", "-o", dir / "b.png"});
  EXPECT_EQ(fine.err, "") << "5 pixels, 0.42 mm";
  const cli_result pixels = run_cli({"--text", "x", "--size", "30x30", "-o", dir / "c.png"});
  EXPECT_EQ(pixels.err, "") << "a size in pixels asks for no printed size";
}

TEST(PhysicalSize, TooSmallNamesPixelsAndMillimetres) {
  const scratch_folder dir;
  const cli_result r = run_cli({"--text", "x", "--size", "2mm", "--dpi", "300", "-o", dir / "a.png"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "quorvane-cli: the size 24x24 pixels (2.03x2.03mm at 300 dpi) is too small for this code (version 1, 21 "
            "modules and a quiet zone of 2 on each side); the smallest size that fits is 25x25 pixels (2.12x2.12mm "
            "at 300 dpi)\n");
  EXPECT_TRUE(dir.names().empty());
}

TEST(QuietZoneAndColours, AreDrawnAndScan) {
  const scratch_folder dir;
  for (const std::string zone : {"0", "4", "20"}) {
    const cli_result r = run_cli({"--text", "ZONE", "--quiet-zone", zone, "--size", "250x250", "-o", dir / "z.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    const gray_image image = gray_from_png(read_bytes(dir / "z.png"));
    // Version 1, 21 modules: the scale is 250 over 21 plus both zones.
    const int scale = 250 / (21 + 2 * std::stoi(zone));
    const int left = (250 - 21 * scale) / 2;
    EXPECT_EQ(image.at(left, left), 0) << zone << ": the finder's corner";
    EXPECT_EQ(image.at(left - 1, left - 1), left > 0 ? 255 : 0) << zone;
    if (zone != "0") {
      EXPECT_TRUE(decoders::both_read(image, "ZONE")) << zone;
    }
  }

  const cli_result png = run_cli({"--text", "NAVY", "--dark", "1a237e", "--light", "#FFF8E1", "-o", dir / "c.png"});
  ASSERT_EQ(png.status, 0) << png.err;
  const png_facts f = read_png_facts(read_bytes(dir / "c.png"));
  EXPECT_EQ(f.colour_type, PNG_COLOR_TYPE_PALETTE);
  EXPECT_TRUE(decoders::both_read(gray_from_png(read_bytes(dir / "c.png")), "NAVY"));
  const cli_result svg = run_cli({"--text", "NAVY", "--dark", "1A237E", "--light", "FFF8E1", "-o", dir / "c.svg"});
  ASSERT_EQ(svg.status, 0) << svg.err;
  const std::string text = read_bytes(dir / "c.svg");
  EXPECT_NE(text.find("<rect x=\"0\" y=\"0\" width=\"500\" height=\"500\" fill=\"#fff8e1\"/>"), std::string::npos);
  EXPECT_NE(text.find("<path fill=\"#1a237e\" d=\"M"), std::string::npos);
}

// Each is refused with exit 2 and its own message before anything is
// made: no file, no folder, no temporary file.
TEST(OptionCombinations, AreRefusedWithTheirMessageAndLeaveNothing) {
  const std::string bmp = "a .bmp file is the window's own picture, ";
  const std::string low_contrast =
      "the dark colour 777777 on the light colour AAAAAA has too little contrast: their luminances differ by 21%, "
      "and at least 40% is needed (symbol contrast grade C of ISO/IEC 15415; below it many phone readers fail)";
  const std::string inverted =
      "the dark colour FFFFFF is lighter than the light colour 000000: many phone readers cannot read an inverted "
      "code (light modules on dark)";
  const std::string no_dpi = bmp + "which carries no resolution; write .png or .svg for a printed size";
  struct refused {
    std::vector<std::string> args;  // the output goes into the scratch folder
    std::string message;
  };
  const std::vector<refused> cases{
      {{"-o", "c.bmp", "--quiet-zone", "4"},
       bmp + "with a quiet zone of 2 modules; write .png or .svg for another quiet zone"},
      {{"-o", "c.bmp", "--dark", "1A237E"}, bmp + "black on white; write .png or .svg for colours"},
      {{"-o", "c.bmp", "--light", "FFF8E1"}, bmp + "black on white; write .png or .svg for colours"},
      {{"-o", "c.bmp", "--dpi", "300"}, no_dpi},
      {{"-o", "c.bmp", "--size", "30mm"}, no_dpi},
      {{"-o", "-", "--dpi", "96"}, no_dpi},
      {{"--batch", "items.csv", "--out-dir", "out", "--format", "bmp", "--quiet-zone", "3"},
       bmp + "with a quiet zone of 2 modules; write .png or .svg for another quiet zone"},
      {{"-o", "c.png", "--dark", "777777", "--light", "aaaaaa"}, low_contrast},
      {{"--batch", "items.csv", "--out-dir", "out", "--dark", "777777", "--light", "AAAAAA"}, low_contrast},
      {{"-o", "c.svg", "--dark", "FFFFFF", "--light", "000000"}, inverted},
      {{"-o", "c.png", "--dark", "12345"}, "--dark wants a colour as RRGGBB in hex, e.g. 1A237E; got \"12345\""},
      {{"-o", "c.png", "--light", "white"}, "--light wants a colour as RRGGBB in hex, e.g. 1A237E; got \"white\""},
      {{"-o", "c.png", "--dpi", "0"},
       "--dpi wants a whole number of dots per inch from 1 to 9600, e.g. 300; got \"0\""},
      {{"-o", "c.png", "--dpi", "72.5"},
       "--dpi wants a whole number of dots per inch from 1 to 9600, e.g. 300; got \"72.5\""},
      {{"-o", "c.png", "--quiet-zone", "-1"},
       "--quiet-zone wants a whole number of modules from 0 to 20 (default 2); got \"-1\""},
      {{"-o", "c.png", "--quiet-zone", "21"},
       "--quiet-zone wants a whole number of modules from 0 to 20 (default 2); got \"21\""},
      {{"-o", "c.png", "--size", "3cm"},
       "--size wants WxH in pixels, each from 1 to 16384 (e.g. 500x500), or millimetres (30mm or 30x40mm); got "
       "\"3cm\""},
      {{"-o", "c.png", "--size", "-3mm"},
       "--size wants WxH in pixels, each from 1 to 16384 (e.g. 500x500), or millimetres (30mm or 30x40mm); got "
       "\"-3mm\""},
      {{"-o", "c.png", "--size", "2000mm", "--dpi", "300"},
       "--size 2000x2000mm at 300 dpi is more than 16384 pixels across"},
      {{"-o", "c.png", "--size", "0.1mm"}, "--size 0.1x0.1mm at 96 dpi is less than a pixel"},
      {{"--dark", "000080"},
       "--dark and --light colour image files (.png, .svg); the terminal drawing is black on white"},
      {{"--size", "30mm"},
       "--dpi and sizes in millimetres are for image files (.png, .svg); the terminal drawing has no physical size"},
      {{"-o", "c.png", "--dpi", "300", "--dpi", "600"}, "--dpi is given twice"},
      {{"--batch", "items.csv", "--out-dir", "out", "--encoding", "latin1"},
       "--encoding wants utf-8 or gb18030; got \"latin1\""},
      {{"--batch", "items.csv", "--out-dir", "out", "--columns", "price=B"},
       "--columns: \"price\" is not a column this tool reads; choose keyword, gid, level or caption"},
      {{"--batch", "items.csv", "--out-dir", "out", "--columns", "keyword=A,keyword=B"},
       "--columns: the column choice names the keyword column twice"},
      {{"--batch", "items.csv", "--out-dir", "out", "--worksheet", ""}, "--worksheet wants the name of a worksheet"},
      {{"-o", "c.png", "--encoding", "utf-8"}, "--encoding belongs to --batch: it says how the item list is read"},
      {{"-o", "c.png", "--columns", "gid=A"}, "--columns belongs to --batch: it says how the item list is read"},
      {{"--batch", "items.csv", "--out-dir", "out", "--delimiter", "|"},
       "--delimiter wants comma, tab or semicolon; got \"|\""},
      {{"-o", "c.png", "--delimiter", "tab"}, "--delimiter belongs to --batch: it says how the item list is read"},
      {{"-o", "c.png", "--escape"}, "--escape belongs to --keyword and --gid; --text is encoded as it is given"},
      {{"-o", "c.png", "--escape=yes"}, "--escape takes no value"},
  };
  for (const refused& c : cases) {
    const scratch_folder dir;
    write_bytes(dir / "items.csv", "boots,1\n");
    std::vector<std::string> args{"--text", "hello"};
    if (c.args.front() == "--batch") args.clear();
    for (const std::string& a : c.args) {
      const bool in_folder = a == "c.bmp" || a == "c.png" || a == "c.svg" || a == "items.csv" || a == "out";
      args.push_back(in_folder ? dir / a : a);
    }
    const cli_result r = run_cli(args);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.starts_with("quorvane-cli: " + c.message + "\nUsage: quorvane-cli")) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"items.csv"}) << "something was made";
  }
}

TEST(OptionCombinations, TheWindowsOwnValuesAreAcceptedForABmp) {
  const scratch_folder dir;
  const cli_result r =
      run_cli({"--text", "same", "--quiet-zone", "2", "--dark", "000000", "--light", "ffffff", "-o", dir / "c.bmp"});
  ASSERT_EQ(r.status, 0) << r.err;
  const cli_result plain = run_cli({"--text", "same", "-o", "-"});
  EXPECT_EQ(read_bytes(dir / "c.bmp"), plain.out);
}

}  // namespace
