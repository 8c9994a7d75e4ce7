#pragma once
// A growable bit sequence, packed most significant bit first.

#include <cstdint>
#include <string>
#include <utility>

#include "containers/byte_array.h"

class 位向量类 {
 public:
  位向量类();

  // The whole storage, bytes past the length included.
  字节集 取字节数组() const;
  // Replaces the storage; the length stays.
  void 置字节数组(字节集 字节);
  std::int32_t 取长度() const noexcept { return 长度_; }
  std::int32_t 取字节长度() const noexcept { return (长度_ + 7) >> 3; }
  std::int32_t 取位值(std::int32_t 索引) const;
  void 追加位(std::int32_t 位);
  void 追加字节(std::int32_t 值);
  void 追加位组(std::int32_t 值, std::int32_t 位数) {
    if (位数 >= 0 && 位数 <= 32) 写入位(static_cast<std::uint32_t>(值), 位数);
  }
  void 清空();
  std::string 到字符串() const;

  // Read-only view of the storage, for callers that only read it.
  const 字节集& 存储() const noexcept { return 存储_; }
  // Appends 位数 bits read from 源, most significant bit of its first byte
  // first; bytes past its end read as zero. The same bits 追加位 would
  // append one by one, several bytes at a step.
  void 追加位串(const std::uint8_t* 源, std::size_t 源字节数, std::int64_t 位数);
  // Appends whole bytes, each as 追加位组(字节, 8) would.
  void 追加字节串(const std::uint8_t* 字节, std::size_t 个数) {
    追加位串(字节, 个数, static_cast<std::int64_t>(个数) * 8);
  }
  // Makes room for 字节数 bytes of bits without changing anything that can
  // be seen: the storage still doubles as bits are appended, only without
  // going back to the heap.
  void 预留(std::size_t 字节数);

 protected:
  std::string 类名;

 private:
  static constexpr std::size_t 初始字节数 = 32;
  // The size doubling gives the storage once it holds n bytes.
  std::size_t 倍增后字节数(std::size_t n) const noexcept;
  // Grows the storage by doubling until it holds n bytes.
  void 确保字节数(std::size_t n) {
    if (存储_.size() < n) 扩大到(n);
  }
  void 扩大到(std::size_t n);
  // Appends the low 位数 (at most 57) bits of 值, most significant first.
  void 写入位(std::uint64_t 值, std::int32_t 位数) {
    if (位数 <= 0) return;
    const auto 起 = static_cast<std::size_t>(长度_ >> 3);
    const std::int32_t 余 = 长度_ & 7;
    const std::int32_t 字节数 = (余 + 位数 + 7) >> 3;
    确保字节数(起 + static_cast<std::size_t>(字节数));
    // The bits at their place in a big-endian window over the bytes from 起.
    const std::uint64_t 窗 = (值 & (~std::uint64_t{0} >> (64 - 位数))) << (64 - 余 - 位数);
    std::uint8_t* d = 存储_.data() + 起;
    // A byte already begun is merged into, as 追加位 does; a byte begun here
    // starts afresh, as 追加字节 does.
    d[0] = static_cast<std::uint8_t>((余 != 0 ? d[0] : 0) | (窗 >> 56));
    for (std::int32_t i = 1; i < 字节数; ++i) d[i] = static_cast<std::uint8_t>(窗 >> (56 - 8 * i));
    长度_ += 位数;
  }
  字节集 存储_;
  std::int32_t 长度_ = 0;
};

// A bit vector that owns an inner vector; its own operations fill and
// combine that inner vector, the inherited ones act on itself.
class 位向量子类 : public 位向量类 {
 public:
  位向量子类();

  void 置位向量(const 位向量类& 向量);
  位向量类 取位向量() const;
  void 追加位向量(const 位向量类& 向量);
  位向量类 异或(const 位向量类& 向量);

  // Trades the inner vector for 向量 without copying either.
  void 交换位向量(位向量类& 向量) noexcept { std::swap(内部向量_, 向量); }
  // 预留 on the inner vector.
  void 预留位向量(std::size_t 字节数) { 内部向量_.预留(字节数); }

 private:
  std::string 子类名;
  位向量类 内部向量_;
};
