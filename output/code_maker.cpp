/*
 * Turns a code request into image bytes. The content is encoded into 共享二维码, whose matrix is placed
 * at the requested pixel size with its quiet zone and written as PNG or SVG into the caller's
 * buffer. BMP bytes come whole from 创建二维码, and a PDF goes from the matrix straight to write_pdf.
 * Each path encodes before reading 共享二维码, so the matrix and version read afterwards belong to this
 * request. A size too small for the code is an error naming the smallest square size that fits.
 */
#include "output/code_maker.h"

#include "output/error.h"
#include "output/pdf_writer.h"
#include "output/png_writer.h"
#include "output/svg_writer.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/shared_record.h"

namespace output {

namespace {

// No level in the request is passed on as nullopt, leaving the choice to the encoder.
std::optional<std::string_view> level_of(const code_request& request) {
  if (!request.level) return std::nullopt;
  return std::string_view(*request.level);
}

// "WxH", and the millimetres at the resolution when those were asked for.
std::string size_text(std::int32_t width, std::int32_t height, const image_options& options) {
  // Without millimetres asked for, 300 by 200 pixels gives just "300x200".
  const std::string pixels = std::to_string(width) + "x" + std::to_string(height);
  if (!options.millimetres) return pixels;
  return pixels + " pixels (" + mm_text(mm_from_pixels(width, options.dpi)) + "x" +
         mm_text(mm_from_pixels(height, options.dpi)) + "mm at " + std::to_string(options.dpi) + " dpi)";
}

}  // namespace

void encode(const code_request& request) { 编码二维码(request.content, level_of(request)); }

placed_symbol place_encoded_symbol(const image_options& options) {
  const placed_symbol picture(共享二维码.矩阵(), options.size.width, options.size.height, options.quiet_zone);
  // On failure the message repeats the asked size, the version, the modules across and the quiet
  // zone, then the smallest fitting square from smallest_fit().
  if (!picture.fits()) {
    const std::int32_t fits = picture.smallest_fit();
    throw error("the size " + size_text(options.size.width, options.size.height, options) +
                " is too small for this code (version " + std::to_string(共享二维码.取版本号()) + ", " +
                std::to_string(picture.modules_across()) + " modules and a quiet zone of " +
                std::to_string(options.quiet_zone) + " on each side); the smallest size that fits is " +
                size_text(fits, fits, options));
  }
  return picture;
}

placed_symbol make_image(const code_request& request, image_format format, const image_options& options,
                         字节集& out) {
  if (format == image_format::bmp) {
    // The bytes come from 创建二维码 alone; the placement returned below is taken from the matrix in
    // 共享二维码 afterwards, and the size check and module size rest on it.
    out = 创建二维码(request.content, level_of(request), options.size.width, options.size.height);
    return place_encoded_symbol(options);
  }
  encode(request);
  const placed_symbol picture = place_encoded_symbol(options);
  if (format == image_format::png) {
    write_png(picture, options, out);
  } else {
    write_svg(picture, options, out);
  }
  return picture;
}

printed_code make_pdf(const code_request& request, const image_options& options,
                      const std::vector<std::string>& caption, 字节集& out) {
  encode(request);
  return write_pdf(共享二维码.矩阵(), 共享二维码.取版本号(), options, caption, out);
}

double module_mm(const placed_symbol& picture, const image_options& options) noexcept {
  // The module size is the pixels per module from the placement, converted to millimetres at the
  // resolution.
  return mm_from_pixels(picture.scale(), options.dpi);
}

}  // namespace output
