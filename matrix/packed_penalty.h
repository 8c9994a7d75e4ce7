#pragma once
// Penalty rules on the cells packed into bit rows and bit columns, a whole
// line at a time. Gives the same sums as 掩码辅助类's rules.

#include <array>
#include <cstdint>
#include <optional>

#include "containers/byte_matrix.h"
#include "matrix/matrix_builder.h"
#include "tables/error_correction_level.h"

// Rules 1 + 2 + 3, or nothing when a cell is neither 0 nor 1 or a side is
// longer than 192 (the rules' own walk handles those).
std::optional<std::int32_t> 位压缩罚分1至3(const 字节矩阵类& 矩阵);

// The sum of the four rules for the symbol with each mask 0..7, by mask.
// 矩阵 holds the symbol built with mask 0, square, of a version's side (at
// most 177) and every cell 0 or 1; 功能图形 holds the same version's
// function patterns and format and version information with every other
// cell empty. The other masks differ from mask 0 only in the empty cells and
// the format information, which 构建器 writes. 矩阵 is left holding the
// symbol with mask 7.
std::array<std::int32_t, 8> 位压缩各掩码罚分(const 矩阵应用类& 构建器, const 容错级别类& 级别, 字节矩阵类& 矩阵,
                                             const 字节矩阵类& 功能图形);
