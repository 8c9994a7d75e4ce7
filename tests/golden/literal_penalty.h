#pragma once
// The four penalty rules exactly as they are defined, for checking the
// scorers against: cell by cell through 取单元值, the previous value of
// rule 1 kept from one line to the next, the bounds of rule 3 compared in
// floating point, rule 4 through a single-precision proportion. Slow on
// purpose; nothing here is shared with the code under test.

#include <cstdint>
#include <cstdlib>

#include "containers/byte_matrix.h"

namespace 逐字规则 {

inline bool 小于(double a, double b) { return a - b < -1e-7; }

inline std::int32_t 规则1单向(const 字节矩阵类& m, bool 水平) {
  const std::int32_t 线数 = 水平 ? m.取高度() : m.取宽度();
  const std::int32_t 线长 = 水平 ? m.取宽度() : m.取高度();
  std::int32_t 罚分 = 0;
  std::int32_t 前值 = -1;
  for (std::int32_t i = 0; i < 线数; ++i) {
    std::int32_t 游程 = 0;
    for (std::int32_t j = 0; j < 线长; ++j) {
      const std::int32_t 值 = 水平 ? m.取单元值(j, i) : m.取单元值(i, j);
      if (值 == 前值) {
        ++游程;
        if (游程 == 5) {
          罚分 += 3;
        } else if (游程 > 5) {
          罚分 += 1;
        }
      } else {
        游程 = 1;
        前值 = 值;
      }
    }
  }
  return 罚分;
}

inline std::int32_t 规则1(const 字节矩阵类& m) { return 规则1单向(m, true) + 规则1单向(m, false); }

inline std::int32_t 规则2(const 字节矩阵类& m) {
  std::int32_t 罚分 = 0;
  for (std::int32_t y = 0; y <= m.取高度() - 2; ++y)
    for (std::int32_t x = 0; x <= m.取宽度() - 2; ++x) {
      const auto v = m.取单元值(x, y);
      if (m.取单元值(x + 1, y) == v && m.取单元值(x, y + 1) == v && m.取单元值(x + 1, y + 1) == v) 罚分 += 3;
    }
  return 罚分;
}

// One direction at one position: 位 is the position along the line 线.
inline bool 类探测图(const 字节矩阵类& m, bool 水平, std::int32_t 线, std::int32_t 位, std::int32_t 长度) {
  const auto 格 = [&](std::int32_t p) { return 水平 ? m.取单元值(p, 线) : m.取单元值(线, p); };
  static constexpr int 样式[7] = {1, 0, 1, 1, 1, 0, 1};
  if (!小于(位 + 6, 长度)) return false;
  for (int k = 0; k < 7; ++k)
    if (格(位 + k) != 样式[k]) return false;
  if (小于(位 + 10, 长度)) {
    bool 浅 = true;
    for (int k = 7; k <= 10 && 浅; ++k) 浅 = 格(位 + k) == 0;
    if (浅) return true;
  }
  if (小于(位, 4)) return false;
  for (int k = 1; k <= 4; ++k)
    if (格(位 - k) != 0) return false;
  return true;
}

inline std::int32_t 规则3(const 字节矩阵类& m) {
  std::int32_t 罚分 = 0;
  for (std::int32_t y = 0; y < m.取高度(); ++y)
    for (std::int32_t x = 0; x < m.取宽度(); ++x) {
      if (类探测图(m, true, y, x, m.取宽度())) 罚分 += 40;
      if (类探测图(m, false, x, y, m.取高度())) 罚分 += 40;
    }
  return 罚分;
}

// Needs at least one cell.
inline std::int32_t 规则4(const 字节矩阵类& m) {
  std::int32_t 暗数 = 0;
  for (std::int32_t y = 0; y < m.取高度(); ++y)
    for (std::int32_t x = 0; x < m.取宽度(); ++x) 暗数 += m.取单元值(x, y) == 1 ? 1 : 0;
  const float r = static_cast<float>(暗数) / static_cast<float>(m.取宽度() * m.取高度());
  const auto d = static_cast<std::int32_t>(static_cast<double>(r) * 100.0 - 50.0);
  return std::abs(d) / 50;
}

inline std::int32_t 总分(const 字节矩阵类& m) { return 规则1(m) + 规则2(m) + 规则3(m) + 规则4(m); }

}  // namespace 逐字规则
