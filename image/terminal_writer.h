#pragma once
// A symbol drawn with Unicode half blocks: one module per column, two module
// rows per line, with its quiet zone.

#include <cstdint>
#include <string>

#include "containers/byte_matrix.h"

namespace output {

// With colour every line sets black on white itself, so the code is dark on
// light whatever the terminal's own colours; without, dark modules are
// drawn as the glyphs and light ones as spaces.
std::string terminal_from_symbol(const 字节矩阵类& symbol, bool colour, std::int32_t quiet_zone);

// Columns the drawing takes.
int terminal_columns_for(const 字节矩阵类& symbol, std::int32_t quiet_zone) noexcept;

}  // namespace output
