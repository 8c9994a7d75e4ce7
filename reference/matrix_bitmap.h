#pragma once
// 矩阵到位图, the creation routine's BMP output in the module's plain
// design: a picture made from the cells of a scaled matrix. The routine
// draws straight from the symbol (符号到位图); the tests hold the two to
// each other.

#include <cstdint>

#include "containers/byte_array.h"
#include "containers/byte_grid.h"

// A width by height image, white where a cell is not 1 and black where it
// is; cells outside the array count as white. Rows are stored bottom-up,
// each padded with zeros to a multiple of four bytes. Callers keep the
// file within 2 GiB (see 位图文件大小).
字节集 矩阵到位图(const 字节网格& 单元, std::int32_t 宽度, std::int32_t 高度);
