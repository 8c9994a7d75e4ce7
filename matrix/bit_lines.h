#pragma once
// A symbol's rows or columns packed into bits, a line of up to 192 cells
// (a version-40 side is 177) in three 64-bit words, cell i in bit i % 64 of
// word i / 64. Lines past the matrix and bits past a line are zero.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

inline constexpr std::size_t 线字数 = 3;
inline constexpr std::size_t 最长线 = 64 * 线字数;

struct 位线 {
  std::array<std::uint64_t, 线字数> 字{};

  bool 取(std::size_t i) const noexcept { return (字[i / 64] >> (i % 64)) & 1U; }
  void 置(std::size_t i) noexcept { 字[i / 64] |= std::uint64_t{1} << (i % 64); }
  // ORs the low bits of 值 in from cell 起 on; 值 has no bits past the line.
  void 或入(std::size_t 起, std::uint64_t 值) noexcept {
    const std::size_t w = 起 / 64;
    const std::size_t s = 起 % 64;
    字[w] |= 值 << s;
    if (s != 0 && w + 1 < 线字数) 字[w + 1] |= 值 >> (64 - s);
  }
  friend bool operator==(const 位线&, const 位线&) = default;
};

// One line per row (or per column) of a matrix.
using 位线组 = std::array<位线, 最长线>;

// The words a line of n cells needs.
constexpr std::size_t 所需字数(std::size_t n) noexcept { return (n + 63) / 64; }

// 输出[j] cell i = 输入[i] cell j for i, j below 64 x 字数: rows become
// columns. 64 x 64 blocks, each by halves, quarters, ... down to single bits.
inline void 转置(const 位线组& 输入, 位线组& 输出, std::size_t 字数) noexcept {
  for (std::size_t 行块 = 0; 行块 < 字数; ++行块) {
    for (std::size_t 列块 = 0; 列块 < 字数; ++列块) {
      std::uint64_t a[64];
      for (std::size_t k = 0; k < 64; ++k) a[k] = 输入[64 * 行块 + k].字[列块];
      std::uint64_t m = 0x00000000FFFFFFFFULL;
      for (std::size_t j = 32; j != 0; j >>= 1, m ^= m << j) {
        for (std::size_t k = 0; k < 64; k = ((k | j) + 1) & ~j) {
          const std::uint64_t t = ((a[k] >> j) ^ a[k | j]) & m;
          a[k] ^= t << j;
          a[k | j] ^= t;
        }
      }
      for (std::size_t k = 0; k < 64; ++k) 输出[64 * 列块 + k].字[行块] = a[k];
    }
  }
}

// Bit t of the result is byte t of the eight bytes at p, each 0 or 1.
inline std::uint8_t 八格成位(const std::uint8_t* p) noexcept {
  std::uint64_t w = 0;
  std::memcpy(&w, p, 8);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  // Byte t times 2^(7 - k) at byte k lands bit t in the top byte, with no carries.
  return static_cast<std::uint8_t>((w * 0x0102040810204080ULL) >> 56);
}

// Byte t of the result is bit t of 位, as 0 or 1: the inverse of 八格成位.
struct 位成八格表 {
  std::array<std::uint64_t, 256> 格{};
  constexpr 位成八格表() {
    for (std::size_t b = 0; b < 256; ++b)
      for (std::size_t t = 0; t < 8; ++t) 格[b] |= static_cast<std::uint64_t>((b >> t) & 1U) << (8 * t);
  }
};
inline constexpr 位成八格表 位成八格{};

// Writes the eight bits of 位 as the cells p[0..7], 0 or 1 each.
inline void 位写成八格(std::uint8_t 位, std::uint8_t* p) noexcept {
  std::uint64_t w = 位成八格.格[位];
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  std::memcpy(p, &w, 8);
}
