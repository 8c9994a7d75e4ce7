#include "containers/bit_vector.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "module/exception_report.h"

namespace {

std::uint64_t 读大端64(const std::uint8_t* p) noexcept {
  std::uint64_t w = 0;
  std::memcpy(&w, p, 8);
  if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
  return w;
}

void 写大端64(std::uint8_t* p, std::uint64_t w) noexcept {
  if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
  std::memcpy(p, &w, 8);
}

}  // namespace

// Class names are set here, not in the header: narrow literals are GBK only
// in the module's own translation units.
位向量类::位向量类() : 类名("位向量类"), 存储_(初始字节数, 0) {}

位向量子类::位向量子类() : 子类名("位向量子类") {}

字节集 位向量类::取字节数组() const { return 存储_; }

void 位向量类::置字节数组(字节集 字节) { 存储_ = std::move(字节); }

std::int32_t 位向量类::取位值(std::int32_t 索引) const {
  if (索引 < 0 || 索引 >= 长度_) 引发异常(类名, "取位值", "索引超限");
  // Storage set shorter than the length reads as zero bits, not past its end.
  const auto 字节 = static_cast<std::size_t>(索引 >> 3);
  if (字节 >= 存储_.size()) return 0;
  return (存储_[字节] >> (7 - (索引 & 7))) & 1;
}

std::size_t 位向量类::倍增后字节数(std::size_t n) const noexcept {
  // Appends start one byte at a time, each doubling a full storage; a
  // storage set empty grows from one byte.
  std::size_t 大小 = 存储_.size();
  while (大小 < n) 大小 = std::max(大小 * 2, 大小 + 1);
  return 大小;
}

void 位向量类::扩大到(std::size_t n) { 存储_.resize(倍增后字节数(n), 0); }

void 位向量类::预留(std::size_t 字节数) { 存储_.reserve(倍增后字节数(字节数)); }

void 位向量类::追加字节(std::int32_t 值) {
  // Off a byte boundary a whole-byte store would overwrite the bits already
  // in the last byte; the eight bits are merged in as 追加位 would.
  if ((长度_ & 7) != 0) {
    写入位(static_cast<std::uint64_t>(值 & 0xFF), 8);
    return;
  }
  const auto 位置 = static_cast<std::size_t>(长度_ >> 3);
  确保字节数(位置 + 1);
  存储_[位置] = static_cast<std::uint8_t>(值 & 0xFF);
  长度_ += 8;
}

void 位向量类::追加位(std::int32_t 位) {
  if (位 != 0 && 位 != 1) 引发异常(类名, "追加位", "位数据只能是0或1");
  const std::int32_t 余 = 长度_ & 7;
  if (余 == 0) {
    追加字节(0);
    长度_ -= 8;
  }
  确保字节数(static_cast<std::size_t>(长度_ >> 3) + 1);
  存储_[static_cast<std::size_t>(长度_ >> 3)] |= static_cast<std::uint8_t>(位 << (7 - 余));
  ++长度_;
}

void 位向量类::追加位串(const std::uint8_t* 源, std::size_t 源字节数, std::int64_t 位数) {
  if (位数 <= 0) return;
  const auto 起 = static_cast<std::size_t>(长度_ >> 3);
  const std::int32_t 余 = 长度_ & 7;
  const auto 源总 = static_cast<std::size_t>((位数 + 7) >> 3);  // source bytes that hold bits
  const auto 末位 = static_cast<std::int32_t>(位数 & 7);        // bits taken from the last, 0 for all
  确保字节数(起 + static_cast<std::size_t>((余 + 位数 + 7) >> 3));
  std::uint8_t* d = 存储_.data() + 起;
  // The last source byte loses the bits past the count; missing bytes are zero.
  const auto 源字节 = [&](std::size_t i) -> std::uint8_t {
    const std::uint8_t b = i < 源字节数 ? 源[i] : 0;
    return i + 1 == 源总 && 末位 != 0 ? static_cast<std::uint8_t>(b & (0xFF << (8 - 末位))) : b;
  };
  // Whole words while the source has eight full bytes left (the last byte
  // of the count is left for the byte loop, which masks it).
  const std::size_t 整字节 = std::min(源总 - (末位 != 0 ? 1 : 0), 源字节数);
  std::size_t i = 0;
  if (余 == 0) {
    if (整字节 > 0) std::memcpy(d, 源, 整字节);
    i = 整字节;
    for (; i < 源总; ++i) d[i] = 源字节(i);
  } else {
    // Each source byte lands across two bytes: its high bits finish the
    // byte before, its low bits begin the next. The byte already begun is
    // merged into.
    std::uint8_t 进 = d[0];
    for (; i + 8 <= 整字节; i += 8) {
      const std::uint64_t w = 读大端64(源 + i);
      写大端64(d + i, (static_cast<std::uint64_t>(进) << 56) | (w >> 余));
      进 = static_cast<std::uint8_t>(w << (8 - 余));
    }
    for (; i < 源总; ++i) {
      const std::uint8_t b = 源字节(i);
      d[i] = static_cast<std::uint8_t>(进 | (b >> 余));
      进 = static_cast<std::uint8_t>(b << (8 - 余));
    }
    if (static_cast<std::size_t>((余 + 位数 + 7) >> 3) > 源总) d[源总] = 进;
  }
  长度_ += static_cast<std::int32_t>(位数);
}

void 位向量类::清空() {
  存储_.assign(初始字节数, 0);
  长度_ = 0;
}

std::string 位向量类::到字符串() const {
  std::string 文本;
  文本.reserve(static_cast<std::size_t>(长度_) * 2);
  for (std::int32_t i = 0; i < 长度_; ++i) {
    if (i > 0) 文本 += ',';
    文本 += 取位值(i) != 0 ? '1' : '0';
  }
  return 文本;
}

void 位向量子类::置位向量(const 位向量类& 向量) { 内部向量_ = 向量; }

位向量类 位向量子类::取位向量() const { return 内部向量_; }

void 位向量子类::追加位向量(const 位向量类& 向量) {
  // A word at a time at any offset; bytes past a storage set shorter than
  // the length read as zero, as in 取位值.
  内部向量_.追加位串(向量.存储().data(), 向量.存储().size(), 向量.取长度());
}

位向量类 位向量子类::异或(const 位向量类& 向量) {
  if (内部向量_.取长度() != 向量.取长度()) 引发异常(子类名, "异或", "两个位向量长度不同，不能做异或运算。");
  字节集 字节 = 内部向量_.取字节数组();
  const 字节集& 另一 = 向量.存储();
  const auto n = static_cast<std::size_t>(内部向量_.取字节长度());
  // Either storage may have been set shorter than the bits; missing bytes are zero.
  if (字节.size() < n) 字节.resize(n, 0);
  for (std::size_t i = 0; i < n && i < 另一.size(); ++i) 字节[i] ^= 另一[i];
  内部向量_.置字节数组(std::move(字节));
  return 内部向量_;
}
