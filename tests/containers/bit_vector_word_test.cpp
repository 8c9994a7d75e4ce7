// The appends work a word at a time at any bit offset. Over many seeded
// random sequences they must leave the same bits and the same storage as
// the appends done one bit or byte at a time, including the quirks a
// storage set by 置字节数组 brings: too short, empty, or holding bits past
// the length (which an append into the byte already begun keeps).

#include <gtest/gtest.h>

#include <random>

#include "containers/bit_vector.h"
#include "tests/containers/bit_vector_literal.h"

namespace {

// The first difference, or nothing.
testing::AssertionResult 同样(const 位向量类& v, const 逐位向量& r) {
  if (v.取长度() != r.长度) return testing::AssertionFailure() << "length " << v.取长度() << " != " << r.长度;
  const 字节集 存储 = v.取字节数组();
  if (存储.size() != r.存储.size())
    return testing::AssertionFailure() << "storage " << 存储.size() << " != " << r.存储.size();
  for (std::size_t i = 0; i < 存储.size(); ++i)
    if (存储[i] != r.存储[i])
      return testing::AssertionFailure() << "byte " << i << ": " << int{存储[i]} << " != " << int{r.存储[i]}
                                         << " (length " << r.长度 << ")";
  return testing::AssertionSuccess();
}

// Now and then the storage is set shorter than the bits, or with stray
// bits past the length.
void 随机置存储(std::mt19937& 随机, 位向量类& v, 逐位向量& r) {
  switch (随机() % 6) {
    case 0: {
      字节集 短 = v.取字节数组();
      短.resize(随机() % static_cast<unsigned>(v.取字节长度() + 1));
      r.存储.assign(短.begin(), 短.end());
      v.置字节数组(std::move(短));
      break;
    }
    case 1: {
      字节集 杂 = v.取字节数组();
      for (std::size_t i = static_cast<std::size_t>(v.取长度() >> 3); i < 杂.size(); ++i) {
        const int 已用 = i == static_cast<std::size_t>(v.取长度() >> 3) ? (v.取长度() & 7) : 0;
        杂[i] = static_cast<std::uint8_t>(杂[i] | (随机() & (0xFFu >> 已用)));
      }
      r.存储.assign(杂.begin(), 杂.end());
      v.置字节数组(std::move(杂));
      break;
    }
    default: break;
  }
}

// A vector of up to 300 random bits, both ways.
void 随机向量(std::mt19937& 随机, 位向量类& v, 逐位向量& r) {
  const int n = static_cast<int>(随机() % 300);
  for (int i = 0; i < n; ++i) {
    const int b = static_cast<int>(随机() & 1);
    v.追加位(b);
    r.追加位(b);
  }
  随机置存储(随机, v, r);
}

TEST(BitVectorWords, AppendsEqualTheBitByBitStepsAtEveryOffset) {
  for (unsigned 种子 = 1; 种子 <= 300; ++种子) {
    SCOPED_TRACE(testing::Message() << "seed " << 种子);
    std::mt19937 随机(种子);
    位向量类 v;
    逐位向量 r;
    if (种子 % 7 == 0) {
      v.置字节数组(字节集{});
      r.存储.clear();
    }
    for (int 步 = 0; 步 < 40; ++步) {
      if (随机() % 8 == 0) 随机置存储(随机, v, r);
      switch (随机() % 5) {
        case 0: {
          const int b = static_cast<int>(随机() & 1);
          v.追加位(b);
          r.追加位(b);
          break;
        }
        case 1: {
          const auto 值 = static_cast<std::int32_t>(随机());
          v.追加字节(值);
          r.追加字节(值);
          break;
        }
        case 2: {
          const auto 值 = static_cast<std::int32_t>(随机());
          const auto 位数 = static_cast<std::int32_t>(随机() % 36) - 1;
          v.追加位组(值, 位数);
          r.追加位组(值, 位数);
          break;
        }
        case 3: {
          位向量类 源;
          逐位向量 源r;
          随机向量(随机, 源, 源r);
          位向量子类 s;
          s.置位向量(v);
          s.追加位向量(源);
          v = s.取位向量();
          r.追加向量(源r);
          break;
        }
        default: {
          字节集 字节(随机() % 40);
          for (auto& b : 字节) b = static_cast<std::uint8_t>(随机());
          v.追加字节串(字节.data(), 字节.size());
          for (const auto b : 字节) r.追加位组(b, 8);
          break;
        }
      }
      ASSERT_TRUE(同样(v, r)) << "step " << 步;
    }
  }
}

// Room made ahead changes nothing that can be seen: the storage still
// doubles step by step as the bits arrive.
TEST(BitVectorWords, RoomMadeAheadLeavesTheStorageAsAppendsMakeIt) {
  位向量类 v;
  v.预留(3000);
  逐位向量 r;
  for (int i = 0; i < 2900; ++i) {
    v.追加位组(i * 31, 8);
    r.追加位组(i * 31, 8);
    if (i % 100 == 0) {
      ASSERT_TRUE(同样(v, r));
    }
  }
  EXPECT_TRUE(同样(v, r));
}

}  // namespace
