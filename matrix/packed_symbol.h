#pragma once
// A symbol built once, packed into bit rows and columns, from which every
// mask's symbol is had by XOR: the data placed unmasked into the version's
// template, each mask's pattern applied to the data cells only, and the
// format cells of the level and mask added. The same cells as 构建矩阵
// builds, without building a byte matrix for each mask.

#include <array>
#include <cstdint>
#include <memory>

#include "containers/bit_vector.h"
#include "containers/byte_matrix.h"
#include "matrix/bit_lines.h"
#include "matrix/symbol_template.h"
#include "tables/error_correction_level.h"

class 位压缩符号 {
 public:
  // Places 数据位 into the template of the version (1..40) for a level whose
  // format bits are 格式位 (0..3). Bits that do not all fit are reported as
  // 插入数据信息位 reports them.
  位压缩符号(const 位向量类& 数据位, std::int32_t 格式位, std::int32_t 版本号);
  // The same for any level: format bits outside 0..3 get the format cells
  // 构建矩阵 would write for them.
  位压缩符号(const 位向量类& 数据位, const 容错级别类& 级别, std::int32_t 版本号);

  std::int32_t 宽() const noexcept { return 模板_.宽; }
  // The sum of the four rules for the symbol with each mask 0..7.
  std::array<std::int32_t, 8> 各掩码罚分() const;
  // The symbol with the mask, cell by cell, into 矩阵, which is 宽 x 宽.
  void 写入矩阵(std::int32_t 掩码, 字节矩阵类& 矩阵) const;

 private:
  void 加掩码(std::int32_t 掩码, 位线组& 行, 位线组* 列) const;

  const 符号模板& 模板_;
  // The level's format cells by mask: the template's, or 自有格式_'s.
  const std::array<格式格组, 8>* 格式_;
  std::unique_ptr<const std::array<格式格组, 8>> 自有格式_;
  位线组 行_{};  // the symbol without mask and format information
  位线组 列_{};
};
