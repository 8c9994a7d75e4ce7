#include "matrix/packed_penalty.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <cpuid.h>
#endif

namespace {

// The bits of word w that belong to one of n lines.
std::uint64_t 有效位(std::size_t w, std::int32_t n) noexcept {
  const auto 已满 = static_cast<std::int64_t>(n) - static_cast<std::int64_t>(64 * w);
  if (已满 >= 64) return ~std::uint64_t{0};
  if (已满 <= 0) return 0;
  return (std::uint64_t{1} << 已满) - 1;
}

std::int32_t 数(std::uint64_t w) noexcept { return std::popcount(w); }

// Rules 1 and 3 along 线数 lines of 长 cells: bit b of 线[i] is cell i of
// line b. W words hold the lines.
template <std::size_t W>
std::int32_t 沿线罚分(const 位线组& 线, std::int32_t 长, std::int32_t 线数) {
  std::int32_t 罚分 = 0;
  const auto n = static_cast<std::size_t>(长);
  for (std::size_t w = 0; w < W; ++w) {
    const std::uint64_t 有效 = 有效位(w, 线数);
    // Four dark cells stand before and after each line, so that no light
    // margin is found outside it and every step is the same, unbranched.
    std::array<std::uint64_t, 最长线 + 8> 格;
    for (std::size_t i = 0; i < 4; ++i) 格[i] = 格[n + 4 + i] = ~std::uint64_t{0};
    for (std::size_t i = 0; i < n; ++i) 格[i + 4] = 线[i].字[w];
    const std::uint64_t* c = 格.data() + 4;

    // Rule 1: e holds where a cell equals the one before it; a run of n >= 5
    // scores one per cell from its fifth on, and two more at its fifth.
    std::int32_t 第五起 = 0;
    std::int32_t 第五 = 0;
    std::uint64_t e1 = 0;  // e of the cells i - 1 .. i - 4; the first cell equals nothing
    std::uint64_t e2 = 0;
    std::uint64_t e3 = 0;
    std::uint64_t e4 = 0;
    for (std::size_t i = 1; i < n; ++i) {
      const std::uint64_t e = ~(c[i] ^ c[i - 1]);
      const std::uint64_t 五 = e & e1 & e2 & e3 & 有效;
      第五起 += 数(五);
      第五 += 数(五 & ~e4);
      e4 = e3;
      e3 = e2;
      e2 = e1;
      e1 = e;
    }
    // Rule 3: dark, light, dark, dark, dark, light, dark from cell i on, with
    // four light cells after it or before it. 有暗[k] holds where one of the
    // four cells from padded place k on is dark.
    std::array<std::uint64_t, 最长线 + 8> 有暗;
    for (std::size_t k = 0; k + 3 < n + 8; ++k) 有暗[k] = 格[k] | 格[k + 1] | 格[k + 2] | 格[k + 3];
    std::int32_t 类探测 = 0;
    for (std::size_t i = 0; i + 6 < n; ++i) {
      const std::uint64_t* q = c + i;
      const std::uint64_t 样式 = q[0] & ~q[1] & q[2] & q[3] & q[4] & ~q[5] & q[6];
      类探测 += 数(样式 & ~(有暗[i + 11] & 有暗[i]) & 有效);
    }
    罚分 += 第五起 + 2 * 第五 + 40 * 类探测;
  }
  return 罚分;
}

// Rule 2 from the rows: cell x equals its right neighbour in both rows and
// the cell below it.
template <std::size_t W>
std::int32_t 块罚分(const 位线组& 行, std::int32_t 宽, std::int32_t 高) {
  std::int32_t 罚分 = 0;
  for (std::size_t y = 0; y + 1 < static_cast<std::size_t>(高); ++y) {
    const 位线& a = 行[y];
    const 位线& b = 行[y + 1];
    for (std::size_t w = 0; w < W; ++w) {
      const std::uint64_t 右a = (a.字[w] >> 1) | (w + 1 < W ? a.字[w + 1] << 63 : 0);
      const std::uint64_t 右b = (b.字[w] >> 1) | (w + 1 < W ? b.字[w + 1] << 63 : 0);
      const std::uint64_t 同 = ~(a.字[w] ^ 右a) & ~(b.字[w] ^ 右b) & ~(a.字[w] ^ b.字[w]) & 有效位(w, 宽 - 1);
      罚分 += 3 * 数(同);
    }
  }
  return 罚分;
}

template <std::size_t W>
std::int32_t 按字数罚分1至3(const 位线组& 行, const 位线组& 列, std::int32_t 宽, std::int32_t 高) {
  return 沿线罚分<W>(列, 宽, 高) + 沿线罚分<W>(行, 高, 宽) + 块罚分<W>(行, 宽, 高);
}

// The byte rows packed eight cells at a step; false when a cell is neither
// 0 nor 1.
bool 打包行(const 字节矩阵类& 矩阵, 位线组& 行) {
  const auto 宽 = static_cast<std::size_t>(矩阵.取宽度());
  const std::uint8_t* 格 = 矩阵.单元().单元.data();
  const auto 行距 = static_cast<std::size_t>(矩阵.单元().列数);
  std::uint64_t 或值 = 0;
  for (std::size_t y = 0; y < static_cast<std::size_t>(矩阵.取高度()); ++y) {
    const std::uint8_t* p = 格 + y * 行距;
    位线& 线 = 行[y];
    std::size_t x = 0;
    for (; x + 8 <= 宽; x += 8) {
      std::uint64_t 八格 = 0;
      std::memcpy(&八格, p + x, 8);
      或值 |= 八格;
      线.或入(x, 八格成位(p + x));
    }
    for (; x < 宽; ++x) {
      或值 |= p[x];
      if (p[x] & 1U) 线.置(x);
    }
  }
  return (或值 & 0xFEFEFEFEFEFEFEFEULL) == 0;
}

// Counting bits is most of the work: a CPU with POPCNT does it in one
// instruction, where the baseline x86-64 build calls a library routine. The
// bodies are compiled twice and the CPU asked on first use, not at start-up
// (as target_clones would, with a CPU probe in every process, even
// quorvane-cli --version). flatten gives each copy its own inlined helpers.
std::int32_t 各线罚分(const 位线组& 行, const 位线组& 列, std::int32_t 宽, std::int32_t 高) {
  // Small symbols pay for the one word their lines need, not three.
  switch (所需字数(static_cast<std::size_t>(std::max(宽, 高)))) {
    case 1: return 按字数罚分1至3<1>(行, 列, 宽, 高);
    case 2: return 按字数罚分1至3<2>(行, 列, 宽, 高);
    default: return 按字数罚分1至3<3>(行, 列, 宽, 高);
  }
}

std::int32_t 数暗格(const 位线组& 行, std::int32_t 宽, std::int32_t 高) {
  const auto 数行 = [&]<std::size_t W>() {
    std::int32_t 暗 = 0;
    for (std::size_t y = 0; y < static_cast<std::size_t>(高); ++y)
      for (std::size_t w = 0; w < W; ++w) 暗 += 数(行[y].字[w]);
    return 暗;
  };
  switch (所需字数(static_cast<std::size_t>(宽))) {
    case 1: return 数行.template operator()<1>();
    case 2: return 数行.template operator()<2>();
    default: return 数行.template operator()<3>();
  }
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
[[gnu::flatten, gnu::target("popcnt")]] std::int32_t 各线罚分_POPCNT(const 位线组& 行, const 位线组& 列,
                                                                     std::int32_t 宽, std::int32_t 高) {
  return 各线罚分(行, 列, 宽, 高);
}
[[gnu::flatten]] std::int32_t 各线罚分_通用(const 位线组& 行, const 位线组& 列, std::int32_t 宽, std::int32_t 高) {
  return 各线罚分(行, 列, 宽, 高);
}
[[gnu::flatten, gnu::target("popcnt")]] std::int32_t 数暗格_POPCNT(const 位线组& 行, std::int32_t 宽, std::int32_t 高) {
  return 数暗格(行, 宽, 高);
}
[[gnu::flatten]] std::int32_t 数暗格_通用(const 位线组& 行, std::int32_t 宽, std::int32_t 高) {
  return 数暗格(行, 宽, 高);
}

bool 有POPCNT() noexcept {
  static const bool 有 = [] {
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __get_cpuid(1, &a, &b, &c, &d) != 0 && (c & bit_POPCNT) != 0;
  }();
  return 有;
}
#endif

}  // namespace

std::int32_t 线罚分1至3(const 位线组& 行, const 位线组& 列, std::int32_t 宽, std::int32_t 高) {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
  return 有POPCNT() ? 各线罚分_POPCNT(行, 列, 宽, 高) : 各线罚分_通用(行, 列, 宽, 高);
#else
  return 各线罚分(行, 列, 宽, 高);
#endif
}

std::int32_t 暗格数(const 位线组& 行, std::int32_t 宽, std::int32_t 高) {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
  return 有POPCNT() ? 数暗格_POPCNT(行, 宽, 高) : 数暗格_通用(行, 宽, 高);
#else
  return 数暗格(行, 宽, 高);
#endif
}

std::optional<std::int32_t> 位压缩罚分1至3(const 字节矩阵类& 矩阵) {
  const std::int32_t 宽 = 矩阵.取宽度();
  const std::int32_t 高 = 矩阵.取高度();
  if (宽 <= 0 || 高 <= 0 || std::max(宽, 高) > static_cast<std::int32_t>(最长线)) return std::nullopt;
  位线组 行{};
  if (!打包行(矩阵, 行)) return std::nullopt;
  位线组 列{};
  转置(行, 列, 所需字数(static_cast<std::size_t>(std::max(宽, 高))));
  return 线罚分1至3(行, 列, 宽, 高);
}
