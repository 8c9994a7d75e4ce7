#pragma once
// An 8-bit grey picture, the form both decoders read: from the bytes of a
// BMP file, or drawn straight from a grid of modules.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace decoders {

struct gray_image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major from the top left, 0 black .. 255 white

  std::uint8_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  friend bool operator==(const gray_image&, const gray_image&) = default;
};

// The picture of a 24-bit uncompressed BMP file (bottom-up or top-down);
// nothing when the bytes are not one or are cut short.
std::optional<gray_image> gray_from_bmp(std::span<const std::uint8_t> bmp);

// A square grid of size by size modules, dark(x, y) from the top left,
// drawn at scale pixels a module inside a light margin of quiet modules.
gray_image draw_modules(int size, const std::function<bool(int x, int y)>& dark, int scale, int quiet);

// The picture turned clockwise by a quarter, quarter_turns times.
gray_image turned(const gray_image& image, int quarter_turns);

// Each pixel as a factor by factor square: a picture drawn at one or two
// pixels a module, enlarged for a decoder that needs more.
gray_image enlarged(const gray_image& image, int factor);

}  // namespace decoders
