#include "matrix/mask_selection.h"

#include <limits>

#include "matrix/mask_helper.h"
#include "matrix/matrix_builder.h"
#include "matrix/packed_penalty.h"
#include "matrix/packed_symbol.h"

namespace {

constexpr std::int32_t 最大版本号 = 40;

// Says what 构建矩阵 says of a version and matrix it cannot build.
void 检查尺寸(std::int32_t 版本号, const 字节矩阵类& 矩阵) {
  if (版本号 < 1 || 版本号 > 最大版本号 || 矩阵.取宽度() != 17 + 4 * 版本号 || 矩阵.取高度() != 17 + 4 * 版本号)
    矩阵应用类().检查尺寸(版本号, 矩阵);
}

}  // namespace

std::int32_t 计算掩码惩罚(const 字节矩阵类& 矩阵) {
  const 掩码辅助类 辅助;
  // Any matrix: packed where every cell is 0 or 1 and no side is longer
  // than the packed lines, cell by cell otherwise.
  if (const auto 前三 = 位压缩罚分1至3(矩阵)) return *前三 + 辅助.罚分规则4(矩阵);
  return 辅助.罚分规则1(矩阵) + 辅助.罚分规则2(矩阵) + 辅助.罚分规则3(矩阵) + 辅助.罚分规则4(矩阵);
}

std::int32_t 最低罚分掩码(const std::array<std::int32_t, 8>& 罚分) {
  std::int32_t 最低罚分 = std::numeric_limits<std::int32_t>::max();
  std::int32_t 选中 = -1;
  for (std::int32_t m = 0; m < 8; ++m) {
    // Only a strictly lower score replaces the choice: ties keep the lower mask.
    if (罚分[static_cast<std::size_t>(m)] < 最低罚分) {
      最低罚分 = 罚分[static_cast<std::size_t>(m)];
      选中 = m;
    }
  }
  return 选中;
}

std::array<std::int32_t, 8> 各掩码罚分(const 位向量类& 数据位, const 容错级别类& 级别, std::int32_t 版本号,
                                       字节矩阵类& 工作矩阵) {
  // The eight symbols differ only in the data cells and the format cells:
  // the data is placed once and each mask applied to the packed lines. The
  // builds' reports come in the order the builds make them.
  检查尺寸(版本号, 工作矩阵);
  const 位压缩符号 符号(数据位, 级别, 版本号);
  const std::array<std::int32_t, 8> 罚分 = 符号.各掩码罚分();
  // Callers find the symbol with mask 7, as when each mask is built in turn.
  符号.写入矩阵(7, 工作矩阵);
  return 罚分;
}

std::int32_t 选择掩码(const 位向量类& 数据位, const 容错级别类& 级别, std::int32_t 版本号, 字节矩阵类& 工作矩阵) {
  return 最低罚分掩码(各掩码罚分(数据位, 级别, 版本号, 工作矩阵));
}

std::int32_t 构建最佳符号(const 位向量类& 数据位, const 容错级别类& 级别, std::int32_t 版本号, 字节矩阵类& 矩阵) {
  // Placed once, scored by mask, and only the chosen one written out.
  检查尺寸(版本号, 矩阵);
  const 位压缩符号 符号(数据位, 级别, 版本号);
  const std::int32_t 掩码 = 最低罚分掩码(符号.各掩码罚分());
  符号.写入矩阵(掩码, 矩阵);
  return 掩码;
}
