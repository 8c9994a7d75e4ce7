#pragma once
// The output library's files read back by real readers: libpng for PNG
// (pixels and resolution), librsvg for SVG (its size with units, and its
// pixels as rendered), and the BMP by its documented layout. Pixels come
// back as 0xRRGGBB, row-major from the top left; gray_from_rgb turns them
// into the grey picture both decoders read (support/decoders.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "containers/byte_array.h"
#include "support/gray_image.h"

struct rgb_image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  friend bool operator==(const rgb_image&, const rgb_image&) = default;
};

// Empty images when the bytes cannot be read.
rgb_image rgb_from_bmp(const 字节集& bmp);
rgb_image rgb_from_png(const 字节集& png);
// Rendered by librsvg into a width by height picture.
rgb_image rgb_from_svg(const 字节集& svg, int width, int height);

struct png_header {
  int bit_depth = 0;
  int colour_type = -1;
  int palette_entries = 0;
  std::optional<std::uint32_t> pixels_per_metre;  // pHYs, when in metres and equal both ways
};
png_header read_png_header(const 字节集& png);

// The width and height an SVG declares, as librsvg reads them.
struct svg_length {
  double value = 0;
  std::string unit;  // "px" or "mm"; anything else as "other"
};
struct svg_size {
  svg_length width, height;
  double viewbox_width = 0, viewbox_height = 0;
};
std::optional<svg_size> read_svg_size(const 字节集& svg);

// The picture by its luminance, as a scanner sees it.
decoders::gray_image gray_from_rgb(const rgb_image& image);
