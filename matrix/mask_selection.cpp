#include "matrix/mask_selection.h"

#include <limits>

#include "matrix/mask_helper.h"
#include "matrix/matrix_builder.h"
#include "matrix/packed_penalty.h"

std::int32_t 计算掩码惩罚(const 字节矩阵类& 矩阵) {
  const 掩码辅助类 辅助;
  // Scored eight times per symbol: the packed form reads each line once.
  if (const auto 前三 = 位压缩罚分1至3(矩阵)) return *前三 + 辅助.罚分规则4(矩阵);
  return 辅助.罚分规则1(矩阵) + 辅助.罚分规则2(矩阵) + 辅助.罚分规则3(矩阵) + 辅助.罚分规则4(矩阵);
}

std::array<std::int32_t, 8> 各掩码罚分(const 位向量类& 数据位, const 容错级别类& 级别, std::int32_t 版本号,
                                       字节矩阵类& 工作矩阵) {
  const 矩阵应用类 构建器;
  // Mask 0 is built in full, with every check the builder makes. The other
  // seven differ from it only in the data cells and the format information,
  // so they are scored from it in packed form.
  构建器.构建矩阵(数据位, 级别, 版本号, 0, 工作矩阵);
  字节矩阵类 功能图形;
  功能图形.置尺寸(工作矩阵.取宽度(), 工作矩阵.取高度());
  构建器.清空矩阵(功能图形);
  构建器.插入基本图形(版本号, 功能图形);
  构建器.插入类型信息(级别, 0, 功能图形);
  构建器.插入版本信息(版本号, 功能图形);
  return 位压缩各掩码罚分(构建器, 级别, 工作矩阵, 功能图形);
}

std::int32_t 选择掩码(const 位向量类& 数据位, const 容错级别类& 级别, std::int32_t 版本号, 字节矩阵类& 工作矩阵) {
  const auto 罚分 = 各掩码罚分(数据位, 级别, 版本号, 工作矩阵);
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
