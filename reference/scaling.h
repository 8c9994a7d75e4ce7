#pragma once
// The creation routine's scaling in the module's plain design: the
// symbol enlarged by a whole number into a matrix of the output size, which
// the BMP is then made from (矩阵到位图). The routine draws its BMP straight
// from the symbol (符号到位图); the tests hold the two to each other.

#include <cstdint>

#include <string_view>

#include "containers/byte_matrix.h"

class 二维码类;
class 容错级别类;

// The record's symbol with a two-module quiet zone, scaled by the largest
// whole factor that fits the requested size and centred (an odd pixel goes
// right or down). The result is never smaller than the symbol with its
// quiet zone, so it may be larger than asked for. Cells are 0 and 1 only.
字节矩阵类 缩放矩阵(const 二维码类& 记录, std::int32_t 宽度, std::int32_t 高度);

// The routine's encode entry: a new encoder's symbol of the content at the
// level, written into 记录 (the routine gives its shared record), then
// 缩放矩阵 of it.
字节矩阵类 生成二维码矩阵(std::string_view 内容, const 容错级别类& 级别, std::int32_t 宽度, std::int32_t 高度,
                          二维码类& 记录);
