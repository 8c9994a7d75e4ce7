#include "verify/read_back.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "output/error.h"
#include "print/print_module.h"
#include "verify/verify_abi.h"

namespace output {

namespace {

std::uint8_t luma(const colour& c) noexcept {
  return static_cast<std::uint8_t>((299 * c.red + 587 * c.green + 114 * c.blue) / 1000);
}

void found_code(void* closure, const char* bytes, std::size_t size, const char* utf8, std::size_t utf8_size) {
  static_cast<std::vector<std::pair<std::string, std::string>>*>(closure)->emplace_back(std::string(bytes, size),
                                                                                        std::string(utf8, utf8_size));
}

// One line of n samples, every step apart in in, averaged onto m: each
// output sample the mean of the input it covers, parts counted in part.
void average_line(const double* in, std::size_t n, double* out, std::size_t m) {
  const double scale = static_cast<double>(n) / static_cast<double>(m);
  for (std::size_t i = 0; i < m; ++i) {
    const double from = static_cast<double>(i) * scale;
    const double to = std::min(from + scale, static_cast<double>(n));
    double sum = 0;
    for (auto j = static_cast<std::size_t>(from); static_cast<double>(j) < to && j < n; ++j) {
      const double part = std::min(to, static_cast<double>(j + 1)) - std::max(from, static_cast<double>(j));
      sum += part * in[j];
    }
    out[i] = sum / (to - from);
  }
}

// The picture at dpi `to` from dpi `from`, by area: what a printer's
// driver makes of an image at another resolution than its own.
grey_picture resampled(const grey_picture& g, int from, int to) {
  const auto size = [&](int pixels) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(pixels) * to / from)));
  };
  const auto w = static_cast<std::size_t>(g.width), h = static_cast<std::size_t>(g.height);
  const auto ow = static_cast<std::size_t>(size(g.width)), oh = static_cast<std::size_t>(size(g.height));
  std::vector<double> across(ow * h);
  std::vector<double> line(std::max(w, h));
  std::vector<double> column(oh);
  for (std::size_t y = 0; y < h; ++y) {
    for (std::size_t x = 0; x < w; ++x) line[x] = g.pixels[y * w + x];
    average_line(line.data(), w, across.data() + y * ow, ow);
  }
  grey_picture out{static_cast<int>(ow), static_cast<int>(oh), std::vector<std::uint8_t>(ow * oh)};
  for (std::size_t x = 0; x < ow; ++x) {
    for (std::size_t y = 0; y < h; ++y) line[y] = across[y * ow + x];
    average_line(line.data(), h, column.data(), oh);
    for (std::size_t y = 0; y < oh; ++y) out.pixels[y * ow + x] = static_cast<std::uint8_t>(std::lround(column[y]));
  }
  return out;
}

}  // namespace

int read_back_dpi_for(const image_options& options) noexcept {
  return options.printer_dpi > 0 ? options.printer_dpi : read_back_dpi;
}

int picture_dpi(const image_options& options) noexcept {
  return options.physical ? read_back_dpi_for(options) : options.dpi;
}

grey_picture grey_of(const placed_symbol& picture, const image_options& options) {
  grey_picture g{picture.width(), picture.height(), {}};
  const std::uint8_t dark = luma(options.dark);
  const std::uint8_t light = luma(options.light);
  g.pixels.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height), light);
  for (std::int32_t y = 0; y < g.height; ++y) {
    if (picture.module_row(y) < 0) continue;
    std::uint8_t* row = g.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width);
    picture.dark_runs(picture.module_row(y),
                      [&](std::int32_t begin, std::int32_t end) { std::fill(row + begin, row + end, dark); });
  }
  const int dpi = picture_dpi(options);
  return dpi == options.dpi ? g : resampled(g, options.dpi, dpi);
}

grey_picture grey_of(const printed_label& label, int dpi) {
  const label_raster r = print_module::get().render(label, dpi);
  grey_picture g{r.width, r.height, {}};
  g.pixels.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
  for (int y = 0; y < r.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(r.pixels.data() + static_cast<std::size_t>(y) * r.stride);
    for (int x = 0; x < r.width; ++x) {
      // Premultiplied: on white, each channel gains what the alpha leaves.
      const std::uint32_t p = row[x];
      const std::uint32_t clear = 255 - (p >> 24);
      const colour c{static_cast<std::uint8_t>(((p >> 16) & 0xFF) + clear),
                     static_cast<std::uint8_t>(((p >> 8) & 0xFF) + clear),
                     static_cast<std::uint8_t>((p & 0xFF) + clear)};
      g.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width) + static_cast<std::size_t>(x)] = luma(c);
    }
  }
  return g;
}

const code_reader& code_reader::get() {
  static std::mutex mutex;
  static const qv_verify_api* api = nullptr;
  const std::lock_guard lock(mutex);
  if (api == nullptr)
    api = static_cast<const qv_verify_api*>(load_private_module(
        verify_module_name, QUORVANE_VERIFY_ENTRY, QUORVANE_VERIFY_ABI, findings::kind::verify_module_missing));
  static const code_reader reader(api);
  return reader;
}

std::vector<std::pair<std::string, std::string>> code_reader::read(const grey_picture& picture) const {
  const auto* api = static_cast<const qv_verify_api*>(api_);
  std::vector<std::pair<std::string, std::string>> found;
  if (picture.width <= 0 || picture.height <= 0) return found;
  module_message m;
  if (api->read_codes(picture.pixels.data(), picture.width, picture.height, picture.width, found_code, &found, m.text,
                      sizeof m.text) < 0)
    throw error({.what = findings::kind::verify_failed, .detail = m.text});
  return found;
}

std::optional<findings::finding> read_back(const grey_picture& picture, int dpi, std::string_view content,
                                           std::string_view content_utf8) {
  const std::vector<std::pair<std::string, std::string>> found = code_reader::get().read(picture);
  findings::finding why{
      .what = findings::kind::code_not_read_back, .limit = static_cast<std::uint64_t>(dpi), .count = found.size()};
  if (found.size() == 1) {
    const auto& [bytes, text] = found.front();
    if (bytes == content || text == content_utf8) return std::nullopt;
    why.text = text;
  }
  return why;
}

}  // namespace output
