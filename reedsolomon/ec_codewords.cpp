#include "reedsolomon/ec_codewords.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr std::int32_t 本原多项式 = 285;

// alpha^i for i = 0..509 and the logarithms, fixed at compile time.
struct 域表类 {
  std::array<std::uint8_t, 510> 指数{};
  std::array<std::int32_t, 256> 对数{};
  constexpr 域表类() {
    std::int32_t x = 1;
    for (std::size_t i = 0; i < 255; ++i) {
      指数[i] = static_cast<std::uint8_t>(x);
      对数[static_cast<std::size_t>(x)] = static_cast<std::int32_t>(i);
      x <<= 1;
      if (x >= 256) x ^= 本原多项式;
    }
    for (std::size_t i = 255; i < 指数.size(); ++i) 指数[i] = 指数[i - 255];
  }
  constexpr std::uint8_t 乘(std::uint8_t a, std::uint8_t b) const {
    if (a == 0 || b == 0) return 0;
    return 指数[static_cast<std::size_t>(对数[a] + 对数[b])];
  }
};
constexpr 域表类 域表;

constexpr std::size_t 字数(std::size_t 次数) { return (次数 + 7) / 8; }

// One generator: its coefficients, and for every element f the products
// f·g1 .. f·gn packed into words, byte j of the row in bits 8j..8j+7.
struct 除法表 {
  std::array<std::uint8_t, 查表最大次数 + 1> 生成{};
  std::array<std::array<std::uint64_t, 字数(查表最大次数)>, 256> 积{};

  explicit 除法表(std::size_t n) {
    // (x + alpha^0)(x + alpha^1)...(x + alpha^(n-1)), one factor at a time.
    生成[0] = 1;
    for (std::size_t d = 0; d < n; ++d) {
      const std::uint8_t 根 = 域表.指数[d];
      for (std::size_t i = d + 1; i > 0; --i) 生成[i] ^= 域表.乘(生成[i - 1], 根);
    }
    for (std::size_t f = 0; f < 256; ++f)
      for (std::size_t j = 0; j < n; ++j)
        积[f][j / 8] |= std::uint64_t{域表.乘(static_cast<std::uint8_t>(f), 生成[j + 1])} << (8 * (j % 8));
  }
};

const 除法表& 取除法表(std::size_t 次数) {
  static std::array<std::once_flag, 查表最大次数 + 1> 已建;
  static std::array<std::unique_ptr<const 除法表>, 查表最大次数 + 1> 表;
  std::call_once(已建[次数], [次数] { 表[次数] = std::make_unique<const 除法表>(次数); });
  return *表[次数];
}

// The register holds the remainder so far, byte j the coefficient of
// x^(n-1-j). Each data byte shifts it down a byte and adds the products of
// the byte that falls out.
template <std::size_t W>
struct 移位寄存器 {
  std::array<std::uint64_t, W> r{};

  void 移入(const 除法表& 表, std::uint8_t d) noexcept {
    const auto& 行 = 表.积[static_cast<std::uint8_t>(d ^ r[0])];
    for (std::size_t i = 0; i + 1 < W; ++i) r[i] = ((r[i] >> 8) | (r[i + 1] << 56)) ^ 行[i];
    r[W - 1] = (r[W - 1] >> 8) ^ 行[W - 1];
  }
  void 写出(std::span<std::uint8_t> 容错) const noexcept {
    for (std::size_t j = 0; j < 容错.size(); ++j) 容错[j] = static_cast<std::uint8_t>(r[j / 8] >> (8 * (j % 8)));
  }
};

template <std::size_t W>
void 移位除(const 除法表& 表, std::span<const std::uint8_t> 数据, std::span<std::uint8_t> 容错) {
  移位寄存器<W> 寄存器;
  for (const std::uint8_t d : 数据) 寄存器.移入(表, d);
  寄存器.写出(容错);
}

template <std::size_t W>
void 移位除两块(const 除法表& 表, std::span<const std::uint8_t> 数据1, std::span<std::uint8_t> 容错1,
                std::span<const std::uint8_t> 数据2, std::span<std::uint8_t> 容错2) {
  移位寄存器<W> 一;
  移位寄存器<W> 二;
  const std::size_t 共同 = std::min(数据1.size(), 数据2.size());
  for (std::size_t i = 0; i < 共同; ++i) {
    一.移入(表, 数据1[i]);
    二.移入(表, 数据2[i]);
  }
  for (std::size_t i = 共同; i < 数据1.size(); ++i) 一.移入(表, 数据1[i]);
  for (std::size_t i = 共同; i < 数据2.size(); ++i) 二.移入(表, 数据2[i]);
  一.写出(容错1);
  二.写出(容错2);
}

}  // namespace

std::span<const std::uint8_t> 生成多项式系数(std::size_t 次数) {
  return std::span<const std::uint8_t>(取除法表(次数).生成.data(), 次数 + 1);
}

void 计算容错码字(std::span<const std::uint8_t> 数据, std::span<std::uint8_t> 容错) {
  const std::size_t n = 容错.size();
  const 除法表& 表 = 取除法表(n);
  switch (字数(n)) {
    case 1: 移位除<1>(表, 数据, 容错); break;
    case 2: 移位除<2>(表, 数据, 容错); break;
    case 3: 移位除<3>(表, 数据, 容错); break;
    default: 移位除<4>(表, 数据, 容错); break;
  }
}

void 计算容错码字(std::span<const std::uint8_t> 数据1, std::span<std::uint8_t> 容错1,
                  std::span<const std::uint8_t> 数据2, std::span<std::uint8_t> 容错2) {
  const std::size_t n = 容错1.size();
  const 除法表& 表 = 取除法表(n);
  switch (字数(n)) {
    case 1: 移位除两块<1>(表, 数据1, 容错1, 数据2, 容错2); break;
    case 2: 移位除两块<2>(表, 数据1, 容错1, 数据2, 容错2); break;
    case 3: 移位除两块<3>(表, 数据1, 容错1, 数据2, 容错2); break;
    default: 移位除两块<4>(表, 数据1, 容错1, 数据2, 容错2); break;
  }
}

void 计算容错码字(const GF256& 域, std::span<const std::uint8_t> 数据, std::span<std::uint8_t> 容错) {
  const std::size_t n = 容错.size();
  if (n <= 查表最大次数 && 域.标识() == "GF256:285") {
    计算容错码字(数据, 容错);
    return;
  }
  // Grown a degree at a time: a degree the field has no roots for is
  // reported before the generator takes its room.
  std::vector<std::int32_t> 生成{1};
  for (std::size_t d = 0; d < n; ++d) {
    const std::int32_t 根 = 域.指数(static_cast<std::int32_t>(d));
    生成.push_back(0);
    for (std::size_t i = d + 1; i > 0; --i) 生成[i] ^= 域.相乘(生成[i - 1], 根);
  }
  // 余[j] is the coefficient of x^(n-1-j) of the remainder so far.
  std::vector<std::int32_t> 余(n, 0);
  const std::span<const std::int32_t> 低次(生成.data() + 1, n);
  for (const std::uint8_t b : 数据) {
    const std::int32_t 出 = b ^ 余[0];
    std::move(余.begin() + 1, 余.end(), 余.begin());
    余[n - 1] = 0;
    域.乘后累加(余, 低次, 出);
  }
  for (std::size_t j = 0; j < n; ++j) 容错[j] = static_cast<std::uint8_t>(余[j]);
}
