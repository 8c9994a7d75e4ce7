#pragma once
// The bytes of a 24-bit BMP file, straight from a finished symbol and its
// placement, each pixel row made once and repeated, with no scaled matrix
// between.

#include <cstdint>

#include "containers/byte_array.h"
#include "containers/byte_matrix.h"
#include "qrcode/placement.h"

// The same bytes as 矩阵到位图 of 缩放矩阵's matrix at this size: the
// symbol's modules (1 dark, anything else light), placed by 布置符号 with
// the given quiet zone.
字节集 符号到位图(const 字节矩阵类& 符号, std::int32_t 宽度, std::int32_t 高度, std::int32_t 静区 = 默认静区);

// The same into a caller's buffer, whose room is kept from call to call.
void 符号到位图(const 字节矩阵类& 符号, std::int32_t 宽度, std::int32_t 高度, std::int32_t 静区, 字节集& 文件);

// Size in bytes of the file of a width by height image.
std::int64_t 位图文件大小(std::int64_t 宽度, std::int64_t 高度) noexcept;

// Bytes of one stored pixel row, padded to a multiple of four.
std::int64_t 位图行字节数(std::int64_t 宽度) noexcept;

// Starts 文件 as the BMP of a width by height image: its header, and room
// for the rows, which follow bottom-up.
void 开始位图文件(字节集& 文件, std::int32_t 宽度, std::int32_t 高度);
