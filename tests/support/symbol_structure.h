#pragma once
// The fixed parts of a QR symbol, read module by module from the matrix
// and compared with what ISO/IEC 18004 puts there: finder patterns with
// their separators, timing patterns, the dark module, and both copies of
// the format and version information. Worked out here, not taken from the
// encoder, for tests and fuzz targets that check a symbol without a decoder.

#include <cstdint>
#include <string>
#include <utility>

#include "containers/byte_matrix.h"

namespace symbol_structure {

// The 15-bit format word of a level ('L', 'M', 'Q' or 'H') and a mask:
// BCH(15,5), then the fixed XOR 0x5412.
std::int32_t format_word(char level, std::int32_t mask);
// The 18-bit version word: BCH(18,6) of the version number.
std::int32_t version_word(std::int32_t version);

// Both copies of the format word as the matrix holds them: around the
// top-left finder, and split between the other two.
std::pair<std::int32_t, std::int32_t> read_format(const 字节矩阵类& m);
// Both copies of the version word: above the bottom-left finder and left
// of the top-right one (meaningful from version 7).
std::pair<std::int32_t, std::int32_t> read_version(const 字节矩阵类& m);

// What is wrong with the symbol's fixed parts for this level, mask and
// version (the version from its size); empty when nothing is.
std::string fault(const 字节矩阵类& m, char level, std::int32_t mask);

}  // namespace symbol_structure
