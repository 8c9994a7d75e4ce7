// Reads a picture the page made (PNG, or SVG rendered by librsvg) with zbar
// and zxing-cpp, for the browser tests. Prints one JSON object: the
// picture's size and resolution or declared size, and the bytes each
// decoder read, as hex.
//   quorvane_web_read FILE.png|FILE.svg [SVG_PIXELS]

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/readers.h"
#include "support/decoders.h"

namespace {

// Two lowercase hex digits per byte, high nibble first: the byte 0x3f becomes "3f", and empty
// input gives an empty string.
std::string hex(const std::string& bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Tries the picture as given, then enlarged by 2, 3 and 4, then turned by 1, 2 and 3 steps,
// stopping at the first attempt that finds anything; the result is a JSON array of hex strings.
std::string readings(decoders::decoder d, const decoders::gray_image& image) {
  std::vector<std::string> found = decoders::read(d, image);
  // zxing-cpp's detector wants three pixels a module or more.
  for (int factor = 2; found.empty() && factor <= 4; ++factor)
    found = decoders::read(d, decoders::enlarged(image, factor));
  for (int turn = 1; found.empty() && turn < 4; ++turn) found = decoders::read(d, decoders::turned(image, turn));
  std::string out = "[";
  // out is "[" alone until the first entry, so only later entries get a leading comma.
  for (const std::string& s : found) out += (out.size() > 1 ? ",\"" : "\"") + hex(s) + "\"";
  return out + "]";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: quorvane_web_read FILE.png|FILE.svg [SVG_PIXELS]\n", stderr);
    // Exit code 2 marks a usage error, and 1 a picture that cannot be read.
    return 2;
  }
  const std::string path = argv[1];
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const 字节集 bytes(raw.begin(), raw.end());
  std::string fields;
  rgb_image image;
  if (path.ends_with(".svg")) {
    const std::optional<svg_size> size = read_svg_size(bytes);
    if (!size) {
      std::fputs("not an SVG with a width, a height and a viewBox\n", stderr);
      return 1;
    }
    // The SVG is rendered square, 800 by 800 pixels unless a size is given; std::stoi throws on
    // text that is not a number.
    const int pixels = argc > 2 ? std::stoi(argv[2]) : 800;
    image = rgb_from_svg(bytes, pixels, pixels);
    // Only the viewBox width is printed.
    fields = "\"width\":" + std::to_string(size->width.value) + ",\"widthUnit\":\"" + size->width.unit +
             "\",\"height\":" + std::to_string(size->height.value) + ",\"heightUnit\":\"" + size->height.unit +
             "\",\"viewBox\":" + std::to_string(size->viewbox_width);
  } else {
    image = rgb_from_png(bytes);
    const png_header header = read_png_header(bytes);
    // pixelsPerMetre becomes JSON null when the header gives no value.
    fields = "\"width\":" + std::to_string(image.width) + ",\"height\":" + std::to_string(image.height) +
             ",\"bitDepth\":" + std::to_string(header.bit_depth) +
             ",\"colourType\":" + std::to_string(header.colour_type) +
             ",\"pixelsPerMetre\":" + (header.pixels_per_metre ? std::to_string(*header.pixels_per_metre) : "null");
  }
  // The readers give an empty image, width 0, when the bytes cannot be read.
  if (image.width == 0) {
    std::fputs("the picture cannot be read\n", stderr);
    return 1;
  }
  // Both decoders read the same grey picture.
  const decoders::gray_image grey = gray_from_rgb(image);
  std::printf("{%s,\"zbar\":%s,\"zxing\":%s}\n", fields.c_str(), readings(decoders::decoder::zbar, grey).c_str(),
              readings(decoders::decoder::zxing, grey).c_str());
  return 0;
}
