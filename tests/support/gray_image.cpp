#include "support/gray_image.h"

#include <algorithm>
#include <cstdint>

namespace decoders {

namespace {

std::uint32_t read_u32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}

std::uint16_t read_u16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::size_t index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

}  // namespace

std::optional<gray_image> gray_from_bmp(std::span<const std::uint8_t> bmp) {
  if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M') return std::nullopt;
  const std::uint32_t offset = read_u32(bmp, 10);
  const auto width = static_cast<std::int32_t>(read_u32(bmp, 18));
  const auto stored_height = static_cast<std::int32_t>(read_u32(bmp, 22));
  if (read_u16(bmp, 28) != 24 || read_u32(bmp, 30) != 0 || width <= 0 || stored_height == 0 ||
      stored_height == INT32_MIN)
    return std::nullopt;
  const bool bottom_up = stored_height > 0;
  const std::int32_t height = bottom_up ? stored_height : -stored_height;
  const std::size_t row = (static_cast<std::size_t>(width) * 24 + 31) / 32 * 4;
  if (offset > bmp.size() || (bmp.size() - offset) / row < static_cast<std::size_t>(height)) return std::nullopt;

  gray_image g{width, height,
               std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
  for (std::int32_t y = 0; y < height; ++y) {
    const std::size_t file_row = bottom_up ? static_cast<std::size_t>(height - 1 - y) : static_cast<std::size_t>(y);
    const std::uint8_t* p = bmp.data() + offset + file_row * row;
    for (std::int32_t x = 0; x < width; ++x, p += 3)
      g.pixels[index(x, y, width)] = static_cast<std::uint8_t>((p[0] * 29 + p[1] * 150 + p[2] * 77) >> 8);
  }
  return g;
}

gray_image draw_modules(int size, const std::function<bool(int x, int y)>& dark, int scale, int quiet) {
  const int side = (size + 2 * quiet) * scale;
  gray_image g{side, side,
               std::vector<std::uint8_t>(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 255)};
  for (int my = 0; my < size; ++my)
    for (int mx = 0; mx < size; ++mx) {
      if (!dark(mx, my)) continue;
      for (int dy = 0; dy < scale; ++dy) {
        std::uint8_t* p = &g.pixels[index((mx + quiet) * scale, (my + quiet) * scale + dy, side)];
        std::fill(p, p + scale, std::uint8_t{0});
      }
    }
  return g;
}

gray_image turned(const gray_image& image, int quarter_turns) {
  gray_image g = image;
  for (int k = 0; k < ((quarter_turns % 4) + 4) % 4; ++k) {
    gray_image t{g.height, g.width, std::vector<std::uint8_t>(g.pixels.size())};
    // Clockwise: the left column, read bottom-up, becomes the top row.
    for (int y = 0; y < t.height; ++y)
      for (int x = 0; x < t.width; ++x) t.pixels[index(x, y, t.width)] = g.at(y, g.height - 1 - x);
    g = std::move(t);
  }
  return g;
}

gray_image enlarged(const gray_image& image, int factor) {
  gray_image g{image.width * factor, image.height * factor, {}};
  g.pixels.reserve(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) g.pixels.push_back(image.at(x / factor, y / factor));
  return g;
}

}  // namespace decoders
