#include "image/svg_writer.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace output {

namespace {

class svg_text {
 public:
  explicit svg_text(字节集& out) : out_(out) { out_.clear(); }

  svg_text& operator<<(std::string_view text) {
    out_.insert(out_.end(), text.begin(), text.end());
    return *this;
  }
  svg_text& operator<<(char c) {
    out_.push_back(static_cast<std::uint8_t>(c));
    return *this;
  }
  svg_text& operator<<(std::int32_t number) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out_.insert(out_.end(), digits, end);
    return *this;
  }

 private:
  字节集& out_;
};

std::string fill(colour c) {
  std::string hex = hex_text(c);
  std::transform(hex.begin(), hex.end(), hex.begin(),
                 [](char h) { return h >= 'A' && h <= 'F' ? static_cast<char>(h - 'A' + 'a') : h; });
  return "#" + hex;
}

std::string length(std::int32_t pixels, double asked_mm, const image_options& options) {
  if (!options.physical) return std::to_string(pixels);
  // Millimetres asked for are kept as asked, not as the whole pixels of the
  // drawing's grid: a vector picture can be any size. On a known printer
  // the grid is its dots, and the size is theirs.
  const bool as_asked = options.millimetres && options.printer_dpi == 0;
  return mm_text(as_asked ? asked_mm : mm_from_pixels(pixels, options.dpi), 4) + "mm";
}

}  // namespace

void write_svg(const placed_symbol& picture, const image_options& options, 字节集& out) {
  const std::int32_t w = picture.width();
  const std::int32_t h = picture.height();
  svg_text svg(out);
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
      << length(w, options.requested.width, options) << "\" height=\"" << length(h, options.requested.height, options)
      << "\" viewBox=\"0 0 " << w << ' ' << h << "\" shape-rendering=\"crispEdges\">\n"
      << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\"" << fill(options.light)
      << "\"/>\n";

  bool path = false;
  for (std::int32_t row = 0; row < picture.modules().取高度(); ++row) {
    const std::int32_t top = picture.top() + row * picture.scale();
    if (top >= h) break;
    const std::int32_t rows = std::min(picture.scale(), h - top);
    picture.dark_runs(row, [&](std::int32_t begin, std::int32_t end) {
      svg << (path ? " M" : "<path fill=\"" + fill(options.dark) + "\" d=\"M") << begin << ' ' << top << 'h'
          << end - begin << 'v' << rows << "h-" << end - begin << 'z';
      path = true;
    });
  }
  if (path) svg << "\"/>\n";
  svg << "</svg>\n";
}

}  // namespace output
