#include "support/readers.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <cstring>
#include <memory>

namespace {

std::uint32_t u32(const 字节集& b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}

struct png_reader {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  ~png_reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct memory_input {
  const 字节集* bytes;
  std::size_t at = 0;
};

extern "C" void read_memory(png_structp png, png_bytep out, png_size_t length) {
  auto* in = static_cast<memory_input*>(png_get_io_ptr(png));
  if (in->at + length > in->bytes->size()) png_error(png, "short");
  std::memcpy(out, in->bytes->data() + in->at, length);
  in->at += length;
}

bool read_header(png_structp png, png_infop info, png_header& h) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  h.bit_depth = png_get_bit_depth(png, info);
  h.colour_type = png_get_color_type(png, info);
  png_colorp palette = nullptr;
  if (png_get_PLTE(png, info, &palette, &h.palette_entries) == 0) h.palette_entries = 0;
  png_uint_32 x = 0, y = 0;
  int unit = 0;
  if (png_get_pHYs(png, info, &x, &y, &unit) != 0 && unit == PNG_RESOLUTION_METER && x == y) h.pixels_per_metre = x;
  return true;
}

template <class T, void (*Free)(T*)>
struct freer {
  void operator()(T* p) const { Free(p); }
};

void unref(RsvgHandle* h) { g_object_unref(h); }
using svg_handle = std::unique_ptr<RsvgHandle, freer<RsvgHandle, unref>>;

svg_handle open_svg(const 字节集& svg) {
  GError* error = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_data(svg.data(), svg.size(), &error);
  if (error != nullptr) g_error_free(error);
  return svg_handle(h);
}

svg_length length_of(const RsvgLength& l) {
  return {l.length, l.unit == RSVG_UNIT_PX ? "px" : l.unit == RSVG_UNIT_MM ? "mm" : "other"};
}

}  // namespace

rgb_image rgb_from_bmp(const 字节集& b) {
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || (u32(b, 28) & 0xFFFF) != 24) return {};
  rgb_image image;
  image.width = static_cast<int>(u32(b, 18));
  image.height = static_cast<int>(u32(b, 22));
  const std::size_t stride = (static_cast<std::size_t>(image.width) * 3 + 3) / 4 * 4;
  if (b.size() != 54 + stride * image.height) return {};
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row = b.data() + 54 + stride * (image.height - 1 - y);
    for (int x = 0; x < image.width; ++x)
      image.pixels[static_cast<std::size_t>(y) * image.width + x] =
          std::uint32_t{row[3 * x + 2]} << 16 | std::uint32_t{row[3 * x + 1]} << 8 | row[3 * x];
  }
  return image;
}

rgb_image rgb_from_png(const 字节集& bytes) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) return {};
  rgb_image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = std::uint32_t{rgb[3 * i]} << 16 | std::uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
  return image;
}

png_header read_png_header(const 字节集& bytes) {
  png_header h;
  png_reader reader;
  if (reader.info == nullptr) return h;
  memory_input in{&bytes};
  png_set_read_fn(reader.png, &in, read_memory);
  if (!read_header(reader.png, reader.info, h)) return {};
  return h;
}

rgb_image rgb_from_svg(const 字节集& svg, int width, int height) {
  const svg_handle h = open_svg(svg);
  if (!h) return {};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(h.get(), cr, &viewport, &error);
  if (error != nullptr) g_error_free(error);
  cairo_surface_flush(surface);
  rgb_image image;
  if (drawn) {
    image.width = width;
    image.height = height;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < width; ++x) image.pixels.push_back(row[x] & 0xFFFFFF);
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return image;
}

std::optional<svg_size> read_svg_size(const 字节集& svg) {
  const svg_handle h = open_svg(svg);
  if (!h) return std::nullopt;
  gboolean has_width = false, has_height = false, has_viewbox = false;
  RsvgLength width{}, height{};
  RsvgRectangle viewbox{};
  rsvg_handle_get_intrinsic_dimensions(h.get(), &has_width, &width, &has_height, &height, &has_viewbox, &viewbox);
  if (!has_width || !has_height || !has_viewbox) return std::nullopt;
  return svg_size{length_of(width), length_of(height), viewbox.width, viewbox.height};
}

decoders::gray_image gray_from_rgb(const rgb_image& image) {
  decoders::gray_image grey{image.width, image.height, std::vector<std::uint8_t>(image.pixels.size())};
  for (std::size_t i = 0; i < grey.pixels.size(); ++i) {
    const std::uint32_t p = image.pixels[i];
    grey.pixels[i] =
        static_cast<std::uint8_t>((299 * (p >> 16 & 0xFF) + 587 * (p >> 8 & 0xFF) + 114 * (p & 0xFF)) / 1000);
  }
  return grey;
}
