#include "matrix/packed_symbol.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "matrix/mask_helper.h"
#include "matrix/matrix_builder.h"
#include "matrix/packed_penalty.h"

namespace {

// Every mask condition repeats every 12 rows and every 12 columns.
constexpr std::size_t 掩码周期 = 12;
// The data cells of version 40 take 3706 bytes; a run reads up to nine
// bytes from its first.
constexpr std::size_t 流缓冲字节数 = 3706 + 16;

// 行[m][t]: the cells mask m inverts in a row y with y % 12 == t; 列[m][t]
// the same down a column x with x % 12 == t.
struct 掩码图样 {
  std::array<std::array<位线, 掩码周期>, 8> 行{};
  std::array<std::array<位线, 掩码周期>, 8> 列{};
  constexpr 掩码图样() {
    for (std::int32_t m = 0; m < 8; ++m) {
      for (std::size_t t = 0; t < 掩码周期; ++t) {
        for (std::size_t j = 0; j < 最长线; ++j) {
          const auto i = static_cast<std::int32_t>(t);
          const auto k = static_cast<std::int32_t>(j);
          if (掩码辅助类::掩码位(m, k, i) == 1)
            行[static_cast<std::size_t>(m)][t].字[j / 64] |= std::uint64_t{1} << (j % 64);
          if (掩码辅助类::掩码位(m, i, k) == 1)
            列[static_cast<std::size_t>(m)][t].字[j / 64] |= std::uint64_t{1} << (j % 64);
        }
      }
    }
  }
};

const 掩码图样& 取掩码图样() {
  static const 掩码图样 图样;
  return 图样;
}

struct 字节反转表 {
  std::array<std::uint8_t, 256> 值{};
  constexpr 字节反转表() {
    for (std::size_t b = 0; b < 256; ++b)
      for (std::size_t t = 0; t < 8; ++t) 值[b] = static_cast<std::uint8_t>(值[b] | (((b >> t) & 1U) << (7 - t)));
  }
};
constexpr 字节反转表 字节反转{};

// 64 stream bits from bit k. 高位先: the first in the top bit, read from
// the bytes as stored; otherwise the first in the lowest bit, read from the
// bytes with their bits reversed.
template <bool 高位先>
std::uint64_t 起64(const std::uint8_t* 字节, std::size_t k) noexcept {
  const std::size_t i = k >> 3;
  const auto s = static_cast<unsigned>(k & 7);
  std::uint64_t w = 0;
  std::memcpy(&w, 字节 + i, 8);
  if constexpr ((std::endian::native == std::endian::little) == 高位先) w = __builtin_bswap64(w);
  if (s == 0) return w;
  if constexpr (高位先) return (w << s) | (字节[i + 8] >> (8 - s));
  return (w >> s) | (static_cast<std::uint64_t>(字节[i + 8]) << (64 - s));
}

// Bits 0, 2, 4, ..., 62 of x as bits 0..31.
std::uint64_t 偶位(std::uint64_t x) noexcept {
  x &= 0x5555555555555555ULL;
  x = (x | (x >> 1)) & 0x3333333333333333ULL;
  x = (x | (x >> 2)) & 0x0F0F0F0F0F0F0F0FULL;
  x = (x | (x >> 4)) & 0x00FF00FF00FF00FFULL;
  x = (x | (x >> 8)) & 0x0000FFFF0000FFFFULL;
  return (x | (x >> 16)) & 0x00000000FFFFFFFFULL;
}

}  // namespace

位压缩符号::位压缩符号(const 位向量类& 数据位, std::int32_t 格式位, std::int32_t 版本号)
    : 模板_(符号模板::取(版本号)), 格式_(&模板_.格式[static_cast<std::size_t>(格式位)]) {
  const std::int32_t 位数 = 数据位.取长度();
  if (位数 > 模板_.数据格数) 矩阵应用类().检查全部放置(模板_.数据格数, 位数);

  // The stream with the bits past its length cleared, twice: as stored, for
  // runs that go up, and with each byte's bits reversed, for runs that go
  // down, so that either reads its cells in row order from one load.
  std::array<std::uint8_t, 流缓冲字节数> 正{};
  std::array<std::uint8_t, 流缓冲字节数> 反{};
  const 字节集& 存储 = 数据位.存储();
  const std::size_t 字节数 = std::min(static_cast<std::size_t>(数据位.取字节长度()), 存储.size());
  if (字节数 > 0) std::memcpy(正.data(), 存储.data(), 字节数);
  if ((位数 & 7) != 0 && static_cast<std::size_t>(位数 >> 3) < 字节数)
    正[static_cast<std::size_t>(位数 >> 3)] &= static_cast<std::uint8_t>(0xFF00 >> (位数 & 7));
  for (std::size_t i = 0; i < 字节数; ++i) 反[i] = 字节反转.值[正[i]];

  位线组 数据列{};
  for (const 放置段& 段 : 模板_.段) {
    const std::size_t n = 段.行数;
    位线& 右 = 数据列[段.列];
    位线& 左 = 数据列[段.列 - 1U];
    if (段.方向 > 0) {
      // Down: the stream's bits in row order from the lowest bit; both cells
      // of a row take two bits, the right one first.
      const std::uint64_t w = 起64<false>(反.data(), 段.起位);
      const std::uint64_t 前n = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
      if (段.格 == 3) {
        右.或入(段.起行, 偶位(w) & 前n);
        左.或入(段.起行, 偶位(w >> 1) & 前n);
      } else {
        (段.格 == 1 ? 右 : 左).或入(段.起行, w & 前n);
      }
    } else {
      // Up: the first bit goes to the highest row, so the bits are read from
      // the top and land with the last row reached lowest.
      const std::uint64_t w = 起64<true>(正.data(), 段.起位);
      const std::size_t 底 = 段.起行 + 1U - n;
      if (段.格 == 3) {
        右.或入(底, 偶位(w >> 1) >> (32 - n));
        左.或入(底, 偶位(w) >> (32 - n));
      } else {
        (段.格 == 1 ? 右 : 左).或入(底, w >> (64 - n));
      }
    }
  }

  位线组 数据行{};
  const auto 宽度 = static_cast<std::size_t>(模板_.宽);
  转置(数据列, 数据行, 所需字数(宽度));
  for (std::size_t i = 0; i < 宽度; ++i) {
    for (std::size_t w = 0; w < 线字数; ++w) {
      行_[i].字[w] = 模板_.功能行[i].字[w] | 数据行[i].字[w];
      列_[i].字[w] = 模板_.功能列[i].字[w] | 数据列[i].字[w];
    }
  }
}

namespace {

// 出[i] = 基[i] with the mask's cells flipped where 数据格[i] has data, for
// the 宽度 lines; only the W words the lines take are written.
template <std::size_t W>
void 套掩码(const 位线组& 基, const std::array<位线, 掩码周期>& 周期, const 位线组& 数据格, std::size_t 宽度,
            位线组& 出) {
  for (std::size_t i = 0, t = 0; i < 宽度; ++i, t = t + 1 == 掩码周期 ? 0 : t + 1)
    for (std::size_t w = 0; w < W; ++w) 出[i].字[w] = 基[i].字[w] ^ (周期[t].字[w] & 数据格[i].字[w]);
}

void 套掩码(const 位线组& 基, const std::array<位线, 掩码周期>& 周期, const 位线组& 数据格, std::size_t 宽度,
            位线组& 出) {
  switch (所需字数(宽度)) {
    case 1: 套掩码<1>(基, 周期, 数据格, 宽度, 出); break;
    case 2: 套掩码<2>(基, 周期, 数据格, 宽度, 出); break;
    default: 套掩码<3>(基, 周期, 数据格, 宽度, 出); break;
  }
}

}  // namespace

namespace {

bool 是四级之一(const 容错级别类& 级别) { return 级别.取格式位() >= 0 && 级别.取格式位() <= 3; }

// The dark cells that 插入类型信息 writes for the level, by mask.
std::unique_ptr<const std::array<格式格组, 8>> 写出的格式格(const 容错级别类& 级别, std::int32_t 宽) {
  auto 组 = std::make_unique<std::array<格式格组, 8>>();
  const 矩阵应用类 构建器;
  字节矩阵类 矩阵;
  矩阵.置尺寸(宽, 宽);
  for (std::int32_t 掩码 = 0; 掩码 < 8; ++掩码) {
    构建器.清空矩阵(矩阵);
    构建器.插入类型信息(级别, 掩码, 矩阵);
    格式格组& 格式 = (*组)[static_cast<std::size_t>(掩码)];
    for (std::int32_t y = 0; y < 宽; ++y)
      for (std::int32_t x = 0; x < 宽; ++x)
        if (矩阵.取单元值(x, y) == 1)
          格式.格[格式.个数++] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
  }
  return 组;
}

}  // namespace

位压缩符号::位压缩符号(const 位向量类& 数据位, const 容错级别类& 级别, std::int32_t 版本号)
    : 位压缩符号(数据位, 是四级之一(级别) ? 级别.取格式位() : 0, 版本号) {
  if (!是四级之一(级别)) {
    自有格式_ = 写出的格式格(级别, 模板_.宽);
    格式_ = 自有格式_.get();
  }
}

void 位压缩符号::加掩码(std::int32_t 掩码, 位线组& 行, 位线组* 列) const {
  const 掩码图样& 图样 = 取掩码图样();
  const auto m = static_cast<std::size_t>(掩码);
  const auto 宽度 = static_cast<std::size_t>(模板_.宽);
  套掩码(行_, 图样.行[m], 模板_.数据行, 宽度, 行);
  if (列 != nullptr) 套掩码(列_, 图样.列[m], 模板_.数据列, 宽度, *列);
  const 格式格组& 格式 = (*格式_)[m];
  for (std::size_t i = 0; i < 格式.个数; ++i) {
    const auto [x, y] = 格式.格[i];
    行[y].置(x);
    if (列 != nullptr) (*列)[x].置(y);
  }
}

std::array<std::int32_t, 8> 位压缩符号::各掩码罚分() const {
  const std::int32_t 宽度 = 模板_.宽;
  std::array<std::int32_t, 8> 罚分{};
  位线组 行;
  位线组 列;
  for (std::int32_t m = 0; m < 8; ++m) {
    加掩码(m, 行, &列);
    罚分[static_cast<std::size_t>(m)] =
        线罚分1至3(行, 列, 宽度, 宽度) + 掩码辅助类::暗比例罚分(暗格数(行, 宽度, 宽度), 宽度 * 宽度);
  }
  return 罚分;
}

void 位压缩符号::写入矩阵(std::int32_t 掩码, 字节矩阵类& 矩阵) const {
  位线组 行;
  加掩码(掩码, 行, nullptr);
  const auto 宽度 = static_cast<std::size_t>(模板_.宽);
  for (std::size_t y = 0; y < 宽度; ++y) {
    std::uint8_t* 格 = 矩阵.行首(static_cast<std::int32_t>(y));
    std::size_t x = 0;
    for (; x + 8 <= 宽度; x += 8) 位写成八格(static_cast<std::uint8_t>(行[y].字[x / 64] >> (x % 64)), 格 + x);
    for (; x < 宽度; ++x) 格[x] = 行[y].取(x) ? 1 : 0;
  }
}
