#pragma once
// BMP files: the routine's own bytes, a 24-bit picture black on white.

#include "containers/byte_array.h"
#include "output/placed_symbol.h"

namespace output {

// Replaces out with the BMP file of the picture: byte for byte what
// 创建二维码 returns for the same symbol and size (at the routine's quiet
// zone; see check_options).
void write_bmp(const placed_symbol& picture, 字节集& out);

}  // namespace output
