#include "image/code_maker.h"

#include "output/error.h"
#include "output/module_failure.h"
#include "image/png_writer.h"
#include "image/svg_writer.h"
#include "qrcode/capacity.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/shared_record.h"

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

// The encoder's report of a text too long says nothing of the limit: how
// long this text is, in the unit of its mode, and the most the largest
// code holds at its level (and at L, which holds the most).
std::string capacity_line(const code_request& request) {
  const std::optional<文本容量> capacity = 计算文本容量(request.content, level_of(request));
  if (!capacity) return "(the text is too long for the largest QR code, version 40, at this level)";
  std::string letter = request.level ? *request.level : "L";
  for (char& c : letter) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  std::string line = "(this text has " + std::to_string(capacity->长度) + " " + std::string(unit_name(capacity->单位)) +
                      "; the largest QR code, version 40, holds at most " + std::to_string(capacity->最大长度) +
                      " at level " + letter;
  if (letter != "L") {
    if (const std::optional<文本容量> at_l = 计算文本容量(request.content, "L"))
      line += " and " + std::to_string(at_l->最大长度) + " at level L";
  }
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

void encode(const code_request& request) {
  explained(request, [&] { 编码二维码(request.content, level_of(request)); });
}

placed_symbol place_encoded_symbol(const image_options& options) {
  const placed_symbol picture(共享二维码.矩阵(), options.size.width, options.size.height, options.quiet_zone);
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
    out = explained(request,
                    [&] { return 创建二维码(request.content, level_of(request), options.size.width, options.size.height); });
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

double module_mm(const placed_symbol& picture, const image_options& options) noexcept {
  return mm_from_pixels(picture.scale(), options.dpi);
}

}  // namespace output
