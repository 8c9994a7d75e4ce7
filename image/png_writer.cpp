#include "image/png_writer.h"

#include <png.h>

#include <cmath>
#include <cstdlib>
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
  void clear(std::int32_t x) noexcept {
    bytes_[static_cast<std::size_t>(x / 8)] &= static_cast<png_byte>(~(0x80u >> (x % 8)));
  }

  std::vector<png_byte> bytes_;
};

// libpng and zlib ask for the same few blocks for every picture (zlib's
// window and hash tables are a quarter of a megabyte). Taken from malloc
// each time, they go back to the system between pictures and every page
// faults in again; this keeps the freed blocks of the thread for the next
// picture.
class block_cache {
 public:
  block_cache() { free_.reserve(most_kept); }
  block_cache(const block_cache&) = delete;
  block_cache& operator=(const block_cache&) = delete;
  ~block_cache() {
    for (void* b : free_) std::free(b);
  }

  void* take(std::size_t size) {
    for (std::size_t i = 0; i < free_.size(); ++i) {
      if (size_of(free_[i]) != size) continue;
      void* b = free_[i];
      free_[i] = free_.back();
      free_.pop_back();
      return payload(b);
    }
    void* b = std::malloc(size + header);
    if (b == nullptr) return nullptr;
    std::memcpy(b, &size, sizeof size);
    return payload(b);
  }

  void give(void* p) noexcept {
    if (p == nullptr) return;
    void* b = static_cast<char*>(p) - header;
    if (free_.size() < most_kept) {  // room reserved: no allocation here
      free_.push_back(b);
    } else {
      std::free(b);
    }
  }

 private:
  static constexpr std::size_t header = 16;  // keeps the payload aligned for any type
  static constexpr std::size_t most_kept = 16;
  static void* payload(void* b) noexcept { return static_cast<char*>(b) + header; }
  static std::size_t size_of(void* b) noexcept {
    std::size_t size = 0;
    std::memcpy(&size, b, sizeof size);
    return size;
  }

  std::vector<void*> free_;
};

thread_local block_cache blocks;

extern "C" png_voidp take_block(png_structp, png_alloc_size_t size) { return blocks.take(size); }
extern "C" void give_block(png_structp, png_voidp p) { blocks.give(p); }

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
    png_ = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr, nullptr, take_block, give_block);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
    if (png_ == nullptr || info_ == nullptr) throw error(bare(findings::kind::png_not_started));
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
bool encode(png_structp png, png_infop info, const placed_symbol& picture, const image_options& options, bit_row& row) {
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
  // Rows of a scaled symbol repeat, which deflate finds without filters,
  // and does at its fast levels: level 2 takes half the time of the
  // default for files at most twice as large (a 500x500 code: 1.3 KB
  // against 0.7 KB), and batches want the speed.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 2);
  png_write_info(png, info);
  std::int32_t shown = -2;  // the module row in the row buffer; none yet
  for (std::int32_t y = 0; y < picture.height(); ++y) {
    const std::int32_t module_row = picture.module_row(y);
    if (module_row != shown) {
      row.light();
      if (module_row >= 0)
        picture.dark_runs(module_row, [&](std::int32_t begin, std::int32_t end) { row.dark(begin, end); });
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
  if (!encode(encoder.png(), encoder.info(), picture, options, row)) throw error(bare(findings::kind::png_failed));
}

}  // namespace output
