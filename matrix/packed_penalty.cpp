#include "matrix/packed_penalty.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "matrix/mask_helper.h"

namespace {

constexpr std::size_t 最长 = 192;  // a version-40 side is 177
constexpr std::uint8_t 空值 = 255;  // a cell no pattern has written
// Every mask condition repeats every 12 rows and every 12 columns.
constexpr std::int32_t 掩码周期 = 12;
// Both copies of the format information lie in row 8 and column 8.
constexpr std::int32_t 格式线 = 8;

template <std::size_t N>
using 线 = std::bitset<N>;
template <std::size_t N>
using 线组 = std::array<线<N>, N>;

// Bit j is the cell j of the line.
template <std::size_t N>
线<N> 前几位(std::int32_t n) {
  线<N> m;
  for (std::int32_t j = 0; j < n; ++j) m.set(static_cast<std::size_t>(j));
  return m;
}

// Bit j is 取位(cell j) for the n cells from p on, 步 apart; a word at a time.
template <std::size_t N, typename 取位类>
线<N> 打包(const std::uint8_t* p, std::size_t 步, std::int32_t n, 取位类 取位) {
  std::uint64_t 字[N / 64] = {};
  for (std::int32_t j = 0; j < n; ++j, p += 步)
    字[j >> 6] |= static_cast<std::uint64_t>(取位(*p)) << (j & 63);
  线<N> 结果;
  for (std::size_t i = N / 64; i-- > 0;) {
    结果 <<= 64;
    结果 |= 线<N>(字[i]);
  }
  return 结果;
}

// Runs of n >= 5 equal cells score n - 2: one per cell from the fifth on,
// plus two per run.
template <std::size_t N>
std::int32_t 游程罚分(const 线<N>& r, const 线<N>& 有效) {
  const 线<N> 等 = ~(r ^ (r << 1)) & (有效 & (有效 << 1));  // cell j equals cell j - 1
  const 线<N> 第五起 = 等 & (等 << 1) & (等 << 2) & (等 << 3);
  const 线<N> 第五 = 第五起 & ~(等 << 4);
  return static_cast<std::int32_t>(第五起.count() + 2 * 第五.count());
}

// 1,0,1,1,1,0,1 from cell j on, with four light cells after it or before it.
template <std::size_t N>
std::int32_t 探测罚分(const 线<N>& r, const 线<N>& 有效) {
  const 线<N> 浅 = ~r & 有效;
  const 线<N> 样式 = r & (浅 >> 1) & (r >> 2) & (r >> 3) & (r >> 4) & (浅 >> 5) & (r >> 6);
  const 线<N> 后浅 = (浅 >> 7) & (浅 >> 8) & (浅 >> 9) & (浅 >> 10);
  const 线<N> 前浅 = (浅 << 1) & (浅 << 2) & (浅 << 3) & (浅 << 4);
  return static_cast<std::int32_t>((样式 & (后浅 | 前浅)).count()) * 40;
}

// Rules 1 to 3 over the packed rows and columns of a 宽 x 高 matrix.
template <std::size_t N>
std::int32_t 线罚分1至3(const 线组<N>& 行, const 线组<N>& 列, std::int32_t 宽, std::int32_t 高) {
  const 线<N> 行有效 = 前几位<N>(宽);
  const 线<N> 列有效 = 前几位<N>(高);
  std::int32_t 罚分 = 0;
  for (std::size_t y = 0; y < static_cast<std::size_t>(高); ++y)
    罚分 += 游程罚分(行[y], 行有效) + 探测罚分(行[y], 行有效);
  for (std::size_t x = 0; x < static_cast<std::size_t>(宽); ++x)
    罚分 += 游程罚分(列[x], 列有效) + 探测罚分(列[x], 列有效);
  // 2 x 2 blocks: cell j equals its right neighbour in both rows and its lower one.
  const 线<N> 块有效 = 行有效 & (行有效 >> 1);
  for (std::size_t y = 0; y + 1 < static_cast<std::size_t>(高); ++y) {
    const 线<N>& a = 行[y];
    const 线<N>& b = 行[y + 1];
    const 线<N> 同 = ~(a ^ (a >> 1)) & ~(b ^ (b >> 1)) & ~(a ^ b) & 块有效;
    罚分 += static_cast<std::int32_t>(同.count()) * 3;
  }
  return 罚分;
}

const auto 取值位 = [](std::uint8_t c) { return c & 1U; };
const auto 空位 = [](std::uint8_t c) { return c == 空值 ? 1U : 0U; };

// Rows and columns of the matrix, each through 取位; false when a cell is
// neither 0 nor 1 and 只许01 is set.
template <std::size_t N, typename 取位类>
bool 打包矩阵(const 字节矩阵类& 矩阵, 取位类 取位, bool 只许01, 线组<N>& 行, 线组<N>& 列) {
  const std::int32_t 宽 = 矩阵.取宽度();
  const std::int32_t 高 = 矩阵.取高度();
  const std::uint8_t* 起点 = 矩阵.单元().单元.data();
  const auto 行距 = static_cast<std::size_t>(矩阵.单元().列数);
  std::uint8_t 或值 = 0;
  const auto 记录取位 = [&](std::uint8_t c) {
    或值 |= c;
    return 取位(c);
  };
  for (std::int32_t y = 0; y < 高; ++y)
    行[static_cast<std::size_t>(y)] = 打包<N>(起点 + static_cast<std::size_t>(y) * 行距, 1, 宽, 记录取位);
  if (只许01 && 或值 > 1) return false;
  for (std::int32_t x = 0; x < 宽; ++x) 列[static_cast<std::size_t>(x)] = 打包<N>(起点 + x, 行距, 高, 取位);
  return true;
}

// Lines of N bits: small symbols pay for one word per line, not three.
template <std::size_t N>
std::optional<std::int32_t> 按宽度罚分(const 字节矩阵类& 矩阵) {
  // On the stack: small symbols are scored often and quickly.
  线组<N> 行;
  线组<N> 列;
  if (!打包矩阵<N>(矩阵, 取值位, true, 行, 列)) return std::nullopt;
  return 线罚分1至3<N>(行, 列, 矩阵.取宽度(), 矩阵.取高度());
}

// Where mask m and mask 0 differ: 行[m][t] along a row y with y % 12 == t,
// 列[m][t] along a column x with x % 12 == t. Made once: the conditions
// depend on nothing but the position.
template <std::size_t N>
struct 掩码差表 {
  std::array<std::array<线<N>, 掩码周期>, 8> 行;
  std::array<std::array<线<N>, 掩码周期>, 8> 列;
};

template <std::size_t N>
const 掩码差表<N>& 取掩码差表() {
  static const 掩码差表<N> 表 = [] {
    掩码差表<N> t;
    for (std::int32_t m = 0; m < 8; ++m) {
      for (std::int32_t i = 0; i < 掩码周期; ++i) {
        auto& r = t.行[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)];
        auto& c = t.列[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)];
        for (std::int32_t j = 0; j < static_cast<std::int32_t>(N); ++j) {
          r[static_cast<std::size_t>(j)] = 掩码辅助类::掩码位(m, j, i) != 掩码辅助类::掩码位(0, j, i);
          c[static_cast<std::size_t>(j)] = 掩码辅助类::掩码位(m, i, j) != 掩码辅助类::掩码位(0, i, j);
        }
      }
    }
    return t;
  }();
  return 表;
}

template <std::size_t N>
std::array<std::int32_t, 8> 按宽度各掩码罚分(const 矩阵应用类& 构建器, const 容错级别类& 级别, 字节矩阵类& 矩阵,
                                          const 字节矩阵类& 功能图形) {
  const std::int32_t 宽 = 矩阵.取宽度();
  const std::int32_t 高 = 矩阵.取高度();
  线组<N> 基行;  // the symbol with mask 0
  线组<N> 基列;
  线组<N> 数据行;  // the cells the data bits fill
  线组<N> 数据列;
  打包矩阵<N>(矩阵, 取值位, false, 基行, 基列);
  打包矩阵<N>(功能图形, 空位, false, 数据行, 数据列);

  const 掩码差表<N>& 差 = 取掩码差表<N>();
  const std::uint8_t* 起点 = 矩阵.单元().单元.data();
  const auto 行距 = static_cast<std::size_t>(矩阵.单元().列数);
  const auto 格 = [&](std::int32_t x, std::int32_t y) {
    return 起点[static_cast<std::size_t>(y) * 行距 + static_cast<std::size_t>(x)] & 1U;
  };
  constexpr auto 线8 = static_cast<std::size_t>(格式线);

  线组<N> 行;
  线组<N> 列;
  std::array<std::int32_t, 8> 罚分{};
  for (std::int32_t m = 0; m < 8; ++m) {
    if (m > 0) {
      // The new format information into the cells, then into the lines that cross them.
      构建器.插入类型信息(级别, m, 矩阵);
      基行[线8] = 打包<N>(起点 + 线8 * 行距, 1, 宽, 取值位);
      基列[线8] = 打包<N>(起点 + 线8, 行距, 高, 取值位);
      for (std::int32_t y = 0; y < 高; ++y) 基行[static_cast<std::size_t>(y)][线8] = 格(格式线, y) != 0;
      for (std::int32_t x = 0; x < 宽; ++x) 基列[static_cast<std::size_t>(x)][线8] = 格(x, 格式线) != 0;
    }
    const auto& 差行 = 差.行[static_cast<std::size_t>(m)];
    const auto& 差列 = 差.列[static_cast<std::size_t>(m)];
    std::int32_t 暗数 = 0;
    for (std::size_t y = 0; y < static_cast<std::size_t>(高); ++y) {
      行[y] = 基行[y] ^ (差行[y % 掩码周期] & 数据行[y]);
      暗数 += static_cast<std::int32_t>(行[y].count());
    }
    for (std::size_t x = 0; x < static_cast<std::size_t>(宽); ++x)
      列[x] = 基列[x] ^ (差列[x % 掩码周期] & 数据列[x]);
    罚分[static_cast<std::size_t>(m)] = 线罚分1至3<N>(行, 列, 宽, 高) + 掩码辅助类::暗比例罚分(暗数, 宽 * 高);
  }

  // Callers find the symbol with mask 7, as when each mask is built in turn;
  // its format information is already in place.
  for (std::int32_t y = 0; y < 高; ++y) {
    const 线<N> 翻转 = 差.行[7][static_cast<std::size_t>(y % 掩码周期)] & 数据行[static_cast<std::size_t>(y)];
    for (std::int32_t x = 0; x < 宽; ++x)
      if (翻转[static_cast<std::size_t>(x)]) 矩阵.置单元值(x, y, 矩阵.取单元值(x, y) ^ 1);
  }
  return 罚分;
}

bool 可压缩(const 字节矩阵类& 矩阵) {
  const std::int32_t 边 = std::max(矩阵.取宽度(), 矩阵.取高度());
  return 矩阵.取宽度() > 0 && 矩阵.取高度() > 0 && 边 <= static_cast<std::int32_t>(最长);
}

std::int32_t 边长(const 字节矩阵类& 矩阵) { return std::max(矩阵.取宽度(), 矩阵.取高度()); }

}  // namespace

// Counting bits is most of the work; a CPU with POPCNT does it in one
// instruction, and the baseline x86-64 build would call a library routine.
// flatten gives each clone its own copy of everything it calls.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define 按处理器选择 [[gnu::flatten, gnu::target_clones("popcnt", "default")]]
#else
#define 按处理器选择
#endif

按处理器选择 std::optional<std::int32_t> 位压缩罚分1至3(const 字节矩阵类& 矩阵) {
  if (!可压缩(矩阵)) return std::nullopt;
  if (边长(矩阵) <= 64) return 按宽度罚分<64>(矩阵);
  if (边长(矩阵) <= 128) return 按宽度罚分<128>(矩阵);
  return 按宽度罚分<最长>(矩阵);
}

按处理器选择 std::array<std::int32_t, 8> 位压缩各掩码罚分(const 矩阵应用类& 构建器, const 容错级别类& 级别,
                                                       字节矩阵类& 矩阵, const 字节矩阵类& 功能图形) {
  if (边长(矩阵) <= 64) return 按宽度各掩码罚分<64>(构建器, 级别, 矩阵, 功能图形);
  if (边长(矩阵) <= 128) return 按宽度各掩码罚分<128>(构建器, 级别, 矩阵, 功能图形);
  return 按宽度各掩码罚分<最长>(构建器, 级别, 矩阵, 功能图形);
}
