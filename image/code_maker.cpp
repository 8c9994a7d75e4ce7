#include "image/code_maker.h"

#include "image/bmp_writer.h"
#include "image/png_writer.h"
#include "image/svg_writer.h"
#include "output/error.h"
#include "output/module_failure.h"
#include "qrcode/capacity.h"
#include "qrcode/symbol.h"

namespace output {

namespace {

std::optional<std::string_view> level_of(const code_request& request) {
  if (!request.level) return std::nullopt;
  return std::string_view(*request.level);
}

// "WxH", and the millimetres at the resolution when those were asked for.
std::string size_text(std::int32_t width, std::int32_t height, const image_options& options) {
  const std::string pixels = std::to_string(width) + "x" + std::to_string(height);
  if (!options.millimetres) return pixels;
  return pixels + " pixels (" + mm_text(mm_from_pixels(width, options.dpi)) + "x" +
         mm_text(mm_from_pixels(height, options.dpi)) + "mm at " + std::to_string(options.dpi) + " dpi)";
}

std::string_view unit_name(容量单位 unit) {
  switch (unit) {
    case 容量单位::数字: return "digits";
    case 容量单位::字符: return "characters";
    case 容量单位::字节: return "bytes in UTF-8";
  }
  return "";
}

// How long this text is, in the unit of its mode, and the most the largest
// code holds at its level (and at L, which holds the most).
std::string capacity_line(const code_request& request) {
  const std::optional<capacity_shortfall> shortfall = shortfall_of(request);
  if (!shortfall) return "(the text is too long for the largest QR code, version 40, at this level)";
  const 文本容量& capacity = shortfall->capacity;
  std::string line = "(this text has " + std::to_string(capacity.长度) + " " + std::string(unit_name(capacity.单位)) +
                     "; the largest QR code, version 40, holds at most " + std::to_string(capacity.最大长度) +
                     " at level " + shortfall->level;
  if (shortfall->most_at_l) line += " and " + std::to_string(*shortfall->most_at_l) + " at level L";
  return line + ")";
}

// Runs the module for the request, explaining a text too long.
template <class Make>
auto explained(const code_request& request, Make make) {
  try {
    return make();
  } catch (module_failure& f) {
    if (f.text_too_long()) f.explain(capacity_line(request));
    throw;
  }
}

}  // namespace

std::optional<capacity_shortfall> shortfall_of(const code_request& request) {
  const std::optional<文本容量> capacity = 计算文本容量(request.content, level_of(request));
  if (!capacity) return std::nullopt;
  capacity_shortfall shortfall{*capacity, request.level ? *request.level : "L", std::nullopt};
  for (char& c : shortfall.level) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (shortfall.level != "L") {
    if (const std::optional<文本容量> at_l = 计算文本容量(request.content, "L")) shortfall.most_at_l = at_l->最大长度;
  }
  return shortfall;
}

二维码类 encode(const code_request& request) {
  return explained(request, [&] { return 生成符号(request.content, level_of(request)); });
}

placed_symbol place_symbol(const 二维码类& symbol, const image_options& options) {
  const placed_symbol picture(symbol.矩阵(), options.size.width, options.size.height, options.quiet_zone);
  if (!picture.fits()) {
    const std::int32_t fits = picture.smallest_fit();
    throw error("the size " + size_text(options.size.width, options.size.height, options) +
                " is too small for this code (version " + std::to_string(symbol.取版本号()) + ", " +
                std::to_string(picture.modules_across()) + " modules and a quiet zone of " +
                std::to_string(options.quiet_zone) + " on each side); the smallest size that fits is " +
                size_text(fits, fits, options));
  }
  return picture;
}

placed_symbol write_image(const 二维码类& symbol, image_format format, const image_options& options, 字节集& out) {
  const placed_symbol picture = place_symbol(symbol, options);
  switch (format) {
    case image_format::bmp: write_bmp(picture, out); break;
    case image_format::png: write_png(picture, options, out); break;
    case image_format::svg: write_svg(picture, options, out); break;
    case image_format::pdf: throw error("a PDF is written by write_pdf, not as a picture");
  }
  return picture;
}

double module_mm(const placed_symbol& picture, const image_options& options) noexcept {
  return mm_from_pixels(picture.scale(), options.dpi);
}

}  // namespace output
