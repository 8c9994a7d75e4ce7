// Every format has the pixels of the routine's BMP for the same size and
// options: a table of versions, sizes (odd margins, oblong, the exact fit,
// a picture too small that shows only a part) and options (quiet zones,
// colours, resolutions). Each file is read back by a real reader: libpng,
// librsvg; and what can be scanned is scanned with zbar and zxing-cpp.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "image/bmp_writer.h"
#include "output/image_options.h"
#include "image/png_writer.h"
#include "image/svg_writer.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/shared_record.h"
#include "support/readers.h"
#include "support/decoders.h"

namespace {

std::uint32_t rgb(output::colour c) { return std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue; }

// The BMP's black and white in the options' colours.
rgb_image coloured(const rgb_image& bmp, const output::image_options& o) {
  rgb_image out = bmp;
  for (std::uint32_t& p : out.pixels) p = p == 0 ? rgb(o.dark) : rgb(o.light);
  return out;
}

output::image_options options(std::int32_t quiet_zone, output::colour dark, output::colour light, int dpi,
                              bool physical) {
  output::image_options o;
  o.quiet_zone = quiet_zone;
  o.dark = dark;
  o.light = light;
  o.dpi = dpi;
  o.physical = physical;
  return o;
}

TEST(Pixels, EveryFormatHasTheRoutinesPixels) {
  const std::size_t lengths[] = {1, 80, 300, 2900};  // versions 1 to 40
  const output::image_options option_sets[] = {
      options(2, output::black, output::white, 96, false),
      options(0, {0x1A, 0x23, 0x7E}, {0xFF, 0xF8, 0xE1}, 300, true),
      options(4, {0x8B, 0x00, 0x00}, output::white, 600, true),
      options(2, output::black, {0xDD, 0xDD, 0xDD}, 203, false),
  };
  for (const std::size_t length : lengths) {
    const std::string text(length, 'a');
    编码二维码(text);
    for (const output::image_options& base : option_sets) {
      const std::int32_t fit = 共享二维码.取维长度() + 2 * base.quiet_zone;
      const std::pair<std::int32_t, std::int32_t> sizes[] = {{500, 500}, {101, 101}, {332, 300}, {fit, fit}, {24, 500}};
      for (const auto& [w, h] : sizes) {
        output::image_options o = base;
        o.size = {w, h};
        SCOPED_TRACE("version " + std::to_string(共享二维码.取版本号()) + " at " + std::to_string(w) + "x" +
                     std::to_string(h) + ", quiet zone " + std::to_string(o.quiet_zone) + ", " +
                     output::hex_text(o.dark) + " on " + output::hex_text(o.light) + " at " + std::to_string(o.dpi));
        const output::placed_symbol picture(共享二维码.矩阵(), w, h, o.quiet_zone);
        字节集 bmp, png, svg;
        output::write_bmp(picture, bmp);
        output::write_png(picture, o, png);
        output::write_svg(picture, o, svg);
        if (o.quiet_zone == output::default_quiet_zone) {
          const 字节集 routine = 创建二维码(text, std::nullopt, w, h);
          ASSERT_EQ(bmp, routine) << "the BMP writer makes the routine's bytes";
        }
        const rgb_image expected = coloured(rgb_from_bmp(bmp), o);
        ASSERT_EQ(expected.width, w);
        const rgb_image from_png = rgb_from_png(png);
        const rgb_image from_svg = rgb_from_svg(svg, w, h);
        ASSERT_TRUE(from_png == expected) << "PNG pixels";
        ASSERT_TRUE(from_svg == expected) << "SVG pixels, rendered by librsvg";

        const png_header header = read_png_header(png);
        const bool grey = o.dark == output::black && o.light == output::white;
        EXPECT_EQ(header.bit_depth, 1);
        EXPECT_EQ(header.colour_type, grey ? 0 : 3);
        EXPECT_EQ(header.palette_entries, grey ? 0 : 2);
        EXPECT_EQ(header.pixels_per_metre, static_cast<std::uint32_t>(std::lround(o.dpi / 0.0254)));

        const std::optional<svg_size> size = read_svg_size(svg);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->viewbox_width, w);
        EXPECT_EQ(size->viewbox_height, h);
        EXPECT_EQ(size->width.unit, o.physical ? "mm" : "px");
        EXPECT_NEAR(size->width.value, o.physical ? w * 25.4 / o.dpi : w, 1e-4);
        EXPECT_NEAR(size->height.value, o.physical ? h * 25.4 / o.dpi : h, 1e-4);

        if (picture.fits() && picture.scale() >= 2 && w == 500) {
          // Version 40 has two pixels a module here: enlarged for zxing-cpp.
          const std::pair<const char*, const rgb_image*> files[] = {
              {"BMP", &expected}, {"PNG", &from_png}, {"SVG", &from_svg}};
          for (const auto& [format, image] : files)
            EXPECT_TRUE(decoders::both_read_enlarging(gray_from_rgb(*image), picture.scale(), text)) << format;
        }
      }
    }
  }
  EXPECT_EQ(共享二维码.取版本号(), 40);
}

}  // namespace
