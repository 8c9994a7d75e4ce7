#pragma once
// The bit vector's appends exactly as their steps are written, one bit or
// one byte at a time, with the storage mends of the real class (a storage
// set too short grows by doubling from its own size, or from one byte).
// The word-at-a-time appends must leave the same storage, byte for byte.

#include <algorithm>
#include <cstdint>
#include <vector>

struct 逐位向量 {
  std::vector<std::uint8_t> 存储 = std::vector<std::uint8_t>(32, 0);
  std::int32_t 长度 = 0;

  void 增长到(std::size_t n) {
    std::size_t 大小 = 存储.size();
    while (大小 < n) 大小 = std::max(大小 * 2, 大小 + 1);
    存储.resize(大小, 0);
  }
  int 位(std::int32_t i) const {
    const auto k = static_cast<std::size_t>(i >> 3);
    return k < 存储.size() ? (存储[k] >> (7 - (i & 7))) & 1 : 0;
  }
  void 追加字节(std::int32_t 值) {
    if ((长度 & 7) != 0) {
      for (int n = 8; n > 0; --n) 追加位((值 >> (n - 1)) & 1);
      return;
    }
    增长到(static_cast<std::size_t>(长度 >> 3) + 1);
    存储[static_cast<std::size_t>(长度 >> 3)] = static_cast<std::uint8_t>(值 & 0xFF);
    长度 += 8;
  }
  void 追加位(int 位值) {
    const int r = 长度 & 7;
    if (r == 0) {
      追加字节(0);
      长度 -= 8;
    }
    增长到(static_cast<std::size_t>(长度 >> 3) + 1);
    存储[static_cast<std::size_t>(长度 >> 3)] |= static_cast<std::uint8_t>(位值 << (7 - r));
    ++长度;
  }
  void 追加位组(std::int32_t 值, std::int32_t 位数) {
    if (位数 < 0 || 位数 > 32) return;
    const auto u = static_cast<std::uint32_t>(值);
    for (std::int32_t n = 位数; n > 0;) {
      if ((长度 & 7) == 0 && n >= 8) {
        追加字节(static_cast<std::int32_t>((u >> (n - 8)) & 0xFF));
        n -= 8;
      } else {
        追加位(static_cast<int>((u >> (n - 1)) & 1));
        n -= 1;
      }
    }
  }
  void 追加向量(const 逐位向量& v) {
    for (std::int32_t i = 0; i < v.长度; ++i) 追加位(v.位(i));
  }
};
