#pragma once
// The error-correction codewords of one block over the field of primitive
// polynomial 285 with the generator roots alpha^0 .. alpha^(n-1): the
// remainder of data·x^n divided by the generator of degree n. Each
// generator is built once per process, with the table of its products with
// every element, and the division runs as a byte shift register.

#include <cstddef>
#include <cstdint>
#include <span>

#include "reedsolomon/gf256.h"

// The degrees the tables serve; every QR block has at most 30.
inline constexpr std::size_t 查表最大次数 = 32;

// The generator of degree 1..查表最大次数: its coefficients, highest first
// (the first is 1).
std::span<const std::uint8_t> 生成多项式系数(std::size_t 次数);

// Writes the 容错.size() (1..查表最大次数) EC codewords of 数据 into 容错,
// the remainder's highest coefficient first.
void 计算容错码字(std::span<const std::uint8_t> 数据, std::span<std::uint8_t> 容错);

// The same for two blocks with as many EC codewords each, side by side:
// each division waits on its own table reads, and the other's fill the gaps.
void 计算容错码字(std::span<const std::uint8_t> 数据1, std::span<std::uint8_t> 容错1,
                  std::span<const std::uint8_t> 数据2, std::span<std::uint8_t> 容错2);

// The same over any field and for any degree (容错 not empty): the module's
// field up to 查表最大次数 takes the tables above, anything else a register
// over the generator built for this call. The field reports without a
// record when it is unbuilt or a root past alpha^255 is asked for.
void 计算容错码字(const GF256& 域, std::span<const std::uint8_t> 数据, std::span<std::uint8_t> 容错);
