#include "image/code_maker.h"

#include "image/bmp_writer.h"
#include "image/png_writer.h"
#include "image/svg_writer.h"
#include "output/error.h"
#include "output/printer_dots.h"

namespace output {

namespace {

// "WxH", and the millimetres at the resolution when those were asked for.
std::string size_pixels(std::int32_t width, std::int32_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// The same in millimetres where the size was asked so; empty otherwise.
std::string size_mm(std::int32_t width, std::int32_t height, const image_options& options) {
  if (!options.millimetres) return {};
  return mm_text(mm_from_pixels(width, options.dpi)) + "x" + mm_text(mm_from_pixels(height, options.dpi));
}

}  // namespace

image_options on_printer_dots(const image_options& options, std::int32_t modules) {
  const size_request& asked = options.requested;
  if (options.printer_dpi == 0 || !options.millimetres || asked.width != asked.height) return options;
  image_options fitted = options;
  const std::int32_t across = modules + 2 * options.quiet_zone;
  const std::int64_t side =
      static_cast<std::int64_t>(nearest_module_dots(asked.width, across, options.printer_dpi)) * across;
  // Past the largest picture the size stays as it was, and is refused there.
  if (side <= largest_size) fitted.size = {static_cast<std::int32_t>(side), static_cast<std::int32_t>(side)};
  return fitted;
}

placed_symbol place_symbol(const 二维码类& symbol, const image_options& asked) {
  const image_options options = on_printer_dots(asked, symbol.矩阵().取宽度());
  const placed_symbol picture(symbol.矩阵(), options.size.width, options.size.height, options.quiet_zone);
  if (!picture.fits()) {
    const std::int32_t fits = picture.smallest_fit();
    throw error({.what = findings::kind::size_too_small,
                 .file = size_mm(fits, fits, options),
                 .part = size_mm(options.size.width, options.size.height, options),
                 .text = size_pixels(options.size.width, options.size.height),
                 .detail = size_pixels(fits, fits),
                 .row = static_cast<std::uint64_t>(options.quiet_zone),
                 .line = static_cast<std::uint64_t>(picture.modules_across()),
                 .limit = static_cast<std::uint64_t>(options.dpi),
                 .count = static_cast<std::uint64_t>(symbol.取版本号())});
  }
  return picture;
}

placed_symbol write_image(const 二维码类& symbol, image_format format, const image_options& asked, 字节集& out) {
  const image_options options = on_printer_dots(asked, symbol.矩阵().取宽度());
  const placed_symbol picture = place_symbol(symbol, options);
  switch (format) {
    case image_format::bmp: write_bmp(picture, out); break;
    case image_format::png: write_png(picture, options, out); break;
    case image_format::svg: write_svg(picture, options, out); break;
    case image_format::pdf: throw error(bare(findings::kind::pdf_not_a_picture));
  }
  return picture;
}

double module_mm(const placed_symbol& picture, const image_options& options) noexcept {
  return mm_from_pixels(picture.scale(), options.dpi);
}

}  // namespace output
