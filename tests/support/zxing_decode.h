#pragma once
// Reads QR codes back with zxing-cpp, the second decoder beside zbar: its
// detector, binarizer and error correction share nothing with zbar's, so
// a symbol both read alike is the symbol the standard describes. Data come
// back as the raw bytes of the symbol, with no character set applied.

#include <cstdint>
#include <string>
#include <vector>

struct zxing_symbol {
  std::string bytes;
  std::string level;      // the error-correction letter the format bits give: L, M, Q or H
  bool mirrored = false;  // read only after swapping rows and columns
  bool eci = false;       // the data carry an ECI header
};

// Every QR symbol zxing-cpp finds in an 8-bit grey image (row-major, top
// row first, 0 black .. 255 white), with what it read about each.
std::vector<zxing_symbol> zxing_symbols_gray(const std::vector<std::uint8_t>& pixels, int width, int height);

// The bytes of every symbol found the right way round. zxing-cpp also reads
// a symbol drawn transposed, which a writer must never produce, so such a
// reading does not count here.
std::vector<std::string> zxing_decode_gray(const std::vector<std::uint8_t>& pixels, int width, int height);
