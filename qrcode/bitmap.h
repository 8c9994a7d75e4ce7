#pragma once
// The bytes of a 24-bit BMP file: from a scaled symbol (the routine's
// matrix to bitmap), or straight from a finished symbol and its placement,
// each pixel row made once and repeated, with no scaled matrix between.

#include <cstdint>

#include "containers/byte_array.h"
#include "containers/byte_grid.h"
#include "containers/byte_matrix.h"
#include "qrcode/placement.h"

// A width by height image, white where a cell is not 1 and black where it
// is; cells outside the array count as white. Rows are stored bottom-up,
// each padded with zeros to a multiple of four bytes. Callers keep the
// file within 2 GiB (see 位图文件大小).
字节集 矩阵到位图(const 字节网格& 单元, std::int32_t 宽度, std::int32_t 高度);

// The same bytes as 矩阵到位图 of 缩放矩阵's matrix at this size: the
// symbol's modules (1 dark, anything else light), placed by 布置符号 with
// the given quiet zone.
字节集 符号到位图(const 字节矩阵类& 符号, std::int32_t 宽度, std::int32_t 高度, std::int32_t 静区 = 默认静区);

// The same into a caller's buffer, whose room is kept from call to call.
void 符号到位图(const 字节矩阵类& 符号, std::int32_t 宽度, std::int32_t 高度, std::int32_t 静区, 字节集& 文件);

// Size in bytes of the file 矩阵到位图 writes for a width by height image.
std::int64_t 位图文件大小(std::int64_t 宽度, std::int64_t 高度) noexcept;
