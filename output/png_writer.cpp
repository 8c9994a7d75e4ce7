#include "output/png_writer.h"

#include <png.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "output/error.h"

namespace output {

namespace {

// A row of one bit a pixel, most significant bit first: 1 light, 0 dark,
// which is white and black in 1-bit grey and the palette's second and
// first entry.
class bit_row {
 public:
  explicit bit_row(std::int32_t width) : bytes_((static_cast<std::size_t>(width) + 7) / 8) {}

  void light() noexcept { std::memset(bytes_.data(), 0xFF, bytes_.size()); }

  void dark(std::int32_t begin, std::int32_t end) noexcept {
    while (begin < end && begin % 8 != 0) clear(begin++);
    while (end > begin && end % 8 != 0) clear(--end);
    if (begin < end) std::memset(bytes_.data() + begin / 8, 0, static_cast<std::size_t>(end - begin) / 8);
  }

  png_bytep data() noexcept { return bytes_.data(); }

 private:
  void clear(std::int32_t x) noexcept { bytes_[static_cast<std::size_t>(x / 8)] &= static_cast<png_byte>(~(0x80u >> (x % 8))); }

  std::vector<png_byte> bytes_;
};

extern "C" void append_to_buffer(png_structp png, png_bytep data, png_size_t length) {
  // No exception may cross libpng's C frames; its own error path unwinds.
  bool appended = true;
  try {
    auto* out = static_cast<字节集*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
  } catch (...) {
    appended = false;
  }
  if (!appended) png_error(png, "out of memory");
}

extern "C" void flush_nothing(png_structp) {}

class png_encoder {
 public:
  png_encoder() {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
    if (png_ == nullptr || info_ == nullptr) throw error("cannot start the PNG encoder");
  }
  ~png_encoder() { png_destroy_write_struct(&png_, &info_); }
  png_encoder(const png_encoder&) = delete;
  png_encoder& operator=(const png_encoder&) = delete;

  png_structp png() const noexcept { return png_; }
  png_infop info() const noexcept { return info_; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// libpng reports errors by longjmp, so this frame holds nothing that needs
// a destructor; the caller owns the buffers.
bool encode(png_structp png, png_infop info, const placed_symbol& picture, const image_options& options,
            bit_row& row) {
  if (setjmp(png_jmpbuf(png))) return false;
  const bool grey = options.dark == black && options.light == white;
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()), static_cast<png_uint_32>(picture.height()), 1,
               grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!grey) {
    png_color palette[2] = {{options.dark.red, options.dark.green, options.dark.blue},
                            {options.light.red, options.light.green, options.light.blue}};
    png_set_PLTE(png, info, palette, 2);
  }
  const auto per_metre = static_cast<png_uint_32>(std::lround(options.dpi / (mm_per_inch / 1000)));
  png_set_pHYs(png, info, per_metre, per_metre, PNG_RESOLUTION_METER);
  // Rows of a scaled symbol repeat, which deflate finds without filters.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  std::int32_t shown = -2;  // the module row in the row buffer; none yet
  for (std::int32_t y = 0; y < picture.height(); ++y) {
    const std::int32_t module_row = picture.module_row(y);
    if (module_row != shown) {
      row.light();
      if (module_row >= 0) picture.dark_runs(module_row, [&](std::int32_t begin, std::int32_t end) { row.dark(begin, end); });
      shown = module_row;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

void write_png(const placed_symbol& picture, const image_options& options, 字节集& out) {
  out.clear();
  bit_row row(picture.width());
  const png_encoder encoder;
  png_set_write_fn(encoder.png(), &out, append_to_buffer, flush_nothing);
  if (!encode(encoder.png(), encoder.info(), picture, options, row)) throw error("the PNG encoder failed");
}

}  // namespace output
