#pragma once
// PDFs read back with poppler's tools, as a person would print and check
// them: pages rasterised by pdftoppm, text found by pdftotext, fonts listed
// by pdffonts, page sizes from pdfinfo; and codes on a page decoded with
// zbar and zxing-cpp, one region at a time, so their order and places show.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/gray_image.h"

struct mm_region {
  double x = 0, y = 0, width = 0, height = 0;  // millimetres from the page's top left
};

struct page_raster {
  int width = 0;
  int height = 0;
  int dpi = 0;
  int channels = 1;  // 1 grey, 3 RGB
  std::vector<std::uint8_t> samples;

  std::uint8_t grey(int x, int y) const;
  // The largest difference between the colour channels at a pixel: 0 for grey.
  int colourfulness(int x, int y) const;
  int px(double mm) const;  // millimetres to pixels at the raster's dpi
  // The region as 8-bit grey pixels (cut at the page's edges).
  decoders::gray_image grey_region(const mm_region& r) const;
};

// The page (from 1) at dpi; an empty raster when pdftoppm fails. Without
// smoothing, as a printer's driver sets whole dots.
page_raster rasterise(const std::string& pdf, int page, int dpi = 300, bool colour = false, bool smoothing = true);

// A binary PGM or PPM file's picture (comment lines allowed in its header),
// as dpi; an empty raster when the bytes are not one.
page_raster raster_from_pnm(const std::string& bytes, int dpi);

// The lengths of the runs of dark pixels, and of light ones between two
// dark, along every row and column of the region: on a printer's dot grid
// every one a whole number of modules' dots.
struct pixel_runs {
  std::map<int, std::size_t> dark, light;  // length -> how many
  // Every length a multiple of dots (and at least one run of each).
  bool all_multiples_of(int dots) const;
};
pixel_runs runs_in(const page_raster& page, const mm_region& r);

// Passes when both decoders find exactly one code in the region of the
// page, with exactly the expected bytes (decoders::both_read). zxing-cpp
// wants three pixels a module: rasterise small modules at a higher dpi.
testing::AssertionResult both_read_region(const page_raster& page, const mm_region& r, std::string_view expected);

// Dark pixels (grey under 128) in a region, and the box around them in mm
// (all zero when there are none).
std::size_t dark_pixels(const page_raster& page, const mm_region& r, mm_region* extent = nullptr);

// The text of a page, or of a region of it (pdftotext).
std::string pdf_text(const std::string& pdf, int page);
std::string pdf_text(const std::string& pdf, int page, const mm_region& r);

// pdffonts' table.
std::string pdf_fonts(const std::string& pdf);

// Pages and the first page's size in millimetres (pdfinfo).
struct pdf_info {
  int pages = 0;
  double width_mm = 0;
  double height_mm = 0;
};
pdf_info read_pdf_info(const std::string& pdf);
