#include "support/pdf_tools.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "support/decoders.h"

namespace {

constexpr double mm_per_point = 25.4 / 72;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// The tool's standard output; its standard error is dropped.
std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 65536> chunk{};
  std::size_t n = 0;
  while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) out.append(chunk.data(), n);
  ::pclose(pipe);
  return out;
}

}  // namespace

std::uint8_t page_raster::grey(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * channels;
  if (channels == 1) return samples[i];
  return static_cast<std::uint8_t>((299 * samples[i] + 587 * samples[i + 1] + 114 * samples[i + 2]) / 1000);
}

int page_raster::colourfulness(int x, int y) const {
  if (channels == 1) return 0;
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * channels;
  const auto [lo, hi] = std::minmax({samples[i], samples[i + 1], samples[i + 2]});
  return hi - lo;
}

int page_raster::px(double mm) const { return static_cast<int>(std::lround(mm * dpi / 25.4)); }

decoders::gray_image page_raster::grey_region(const mm_region& r) const {
  const int x0 = std::clamp(px(r.x), 0, width);
  const int y0 = std::clamp(px(r.y), 0, height);
  const int x1 = std::clamp(px(r.x + r.width), 0, width);
  const int y1 = std::clamp(px(r.y + r.height), 0, height);
  decoders::gray_image out{x1 - x0, y1 - y0, {}};
  out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) out.pixels.push_back(grey(x, y));
  return out;
}

page_raster rasterise(const std::string& pdf, int page, int dpi, bool colour, bool smoothing) {
  const std::string n = std::to_string(page);
  return raster_from_pnm(run("pdftoppm -r " + std::to_string(dpi) + " -f " + n + " -l " + n + (colour ? "" : " -gray") +
                             (smoothing ? "" : " -aa no -aaVector no") + " " + quoted(pdf)),
                         dpi);
}

page_raster raster_from_pnm(const std::string& bytes, int dpi) {
  page_raster r;
  // One binary PNM: P5 (grey) or P6 (RGB), its header of three numbers.
  std::istringstream in(bytes);
  std::string magic;
  int maximum = 0;
  in >> magic;
  for (int* field : {&r.width, &r.height, &maximum}) {
    while (in >> std::ws && in.peek() == '#') in.ignore(1 << 20, '\n');
    in >> *field;
  }
  in.get();
  if ((magic != "P5" && magic != "P6") || maximum != 255 || !in) return {};
  r.channels = magic == "P5" ? 1 : 3;
  r.dpi = dpi;
  const std::size_t size = static_cast<std::size_t>(r.width) * r.height * r.channels;
  const std::size_t at = static_cast<std::size_t>(in.tellg());
  if (bytes.size() < at + size) return {};
  const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(at);
  r.samples.assign(begin, begin + static_cast<std::ptrdiff_t>(size));
  return r;
}

bool pixel_runs::all_multiples_of(int dots) const {
  if (dark.empty() || light.empty()) return false;
  for (const auto* lengths : {&dark, &light}) {
    for (const auto& [length, n] : *lengths) {
      if (length % dots != 0) return false;
    }
  }
  return true;
}

pixel_runs runs_in(const page_raster& page, const mm_region& r) {
  const int x0 = std::max(page.px(r.x), 0);
  const int y0 = std::max(page.px(r.y), 0);
  const int x1 = std::min(page.px(r.x + r.width), page.width);
  const int y1 = std::min(page.px(r.y + r.height), page.height);
  pixel_runs runs;
  // One line of pixels, dark(i) for i in [0, n).
  const auto line = [&](int n, auto dark) {
    int i = 0;
    bool seen_dark = false;
    while (i < n) {
      const bool d = dark(i);
      const int start = i;
      while (i < n && dark(i) == d) ++i;
      if (d) {
        ++runs.dark[i - start];
        seen_dark = true;
      } else if (seen_dark && i < n) {
        ++runs.light[i - start];
      }
    }
  };
  for (int y = y0; y < y1; ++y) line(x1 - x0, [&](int i) { return page.grey(x0 + i, y) < 128; });
  for (int x = x0; x < x1; ++x) line(y1 - y0, [&](int i) { return page.grey(x, y0 + i) < 128; });
  return runs;
}

testing::AssertionResult both_read_region(const page_raster& page, const mm_region& r, std::string_view expected) {
  return decoders::both_read(page.grey_region(r), expected);
}

std::size_t dark_pixels(const page_raster& page, const mm_region& r, mm_region* extent) {
  const int x0 = std::max(page.px(r.x), 0);
  const int y0 = std::max(page.px(r.y), 0);
  const int x1 = std::min(page.px(r.x + r.width), page.width);
  const int y1 = std::min(page.px(r.y + r.height), page.height);
  std::size_t count = 0;
  int left = x1, top = y1, right = x0 - 1, bottom = y0 - 1;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (page.grey(x, y) >= 128) continue;
      ++count;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (extent != nullptr) {
    const double mm = 25.4 / page.dpi;
    *extent =
        count == 0 ? mm_region{} : mm_region{left * mm, top * mm, (right + 1 - left) * mm, (bottom + 1 - top) * mm};
  }
  return count;
}

std::string pdf_text(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  return run("pdftotext -f " + n + " -l " + n + " " + quoted(pdf) + " -");
}

std::string pdf_text(const std::string& pdf, int page, const mm_region& r) {
  // At 72 dpi pdftotext's crop is in points.
  const auto pt = [](double mm) { return std::to_string(static_cast<int>(std::lround(mm / mm_per_point))); };
  const std::string n = std::to_string(page);
  return run("pdftotext -r 72 -f " + n + " -l " + n + " -x " + pt(r.x) + " -y " + pt(r.y) + " -W " + pt(r.width) +
             " -H " + pt(r.height) + " " + quoted(pdf) + " -");
}

std::string pdf_fonts(const std::string& pdf) { return run("pdffonts " + quoted(pdf)); }

pdf_info read_pdf_info(const std::string& pdf) {
  pdf_info info;
  std::istringstream in(run("pdfinfo " + quoted(pdf)));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Pages:", 0) == 0) info.pages = std::stoi(line.substr(6));
    double w = 0;
    double h = 0;
    if (std::sscanf(line.c_str(), "Page size: %lf x %lf pts", &w, &h) == 2) {
      info.width_mm = w * mm_per_point;
      info.height_mm = h * mm_per_point;
    }
  }
  return info;
}
