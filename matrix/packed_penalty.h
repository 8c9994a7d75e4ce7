#pragma once
// The penalty rules on a symbol packed into bit lines. A rule along the
// rows reads the packed columns, where one word holds one cell of 64 rows,
// and a rule along the columns reads the packed rows: each step takes a
// cell of 64 lines at once and never shifts within a line. Gives the same
// sums as 掩码辅助类's rules.

#include <cstdint>
#include <optional>

#include "containers/byte_matrix.h"
#include "matrix/bit_lines.h"

// Rules 1 + 2 + 3 of a 宽 x 高 matrix given as its rows and its columns.
std::int32_t 线罚分1至3(const 位线组& 行, const 位线组& 列, std::int32_t 宽, std::int32_t 高);

// The dark cells of the rows of a 宽 x 高 matrix, for rule 4.
std::int32_t 暗格数(const 位线组& 行, std::int32_t 宽, std::int32_t 高);

// Rules 1 + 2 + 3 of a byte matrix, or nothing when a cell is neither 0 nor
// 1 or a side is longer than 192 (the rules' own walk handles those).
std::optional<std::int32_t> 位压缩罚分1至3(const 字节矩阵类& 矩阵);
