#include "reedsolomon/rs_encoder.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "module/exception_report.h"
#include "reedsolomon/field_global.h"
#include "reedsolomon/ec_codewords.h"
#include "reedsolomon/gfp.h"
#include "reedsolomon/gfpp.h"

namespace {

[[noreturn]] void 无记录报告() { 报告异常(异常记录{}, false); }

constexpr std::string_view 模块域标识 = "GF256:285";

// The codewords as bytes, a stack block at a time.
void 按字节计算容错码字(const std::vector<std::int32_t>& 码字, std::size_t 数据数, std::span<std::uint8_t> 容错) {
  // A QR block has at most 153 data codewords; longer ones go through the heap.
  std::array<std::uint8_t, 256> 栈上{};
  std::vector<std::uint8_t> 堆上;
  std::uint8_t* 字节 = 栈上.data();
  if (数据数 > 栈上.size()) {
    堆上.resize(数据数);
    字节 = 堆上.data();
  }
  for (std::size_t i = 0; i < 数据数; ++i) 字节[i] = static_cast<std::uint8_t>(码字[i]);
  计算容错码字(std::span<const std::uint8_t>(字节, 数据数), 容错);
}

}  // namespace

RS编码器类::RS编码器类() : 类名("RS编码器类") {}

void RS编码器类::RS编码器(const GF256& 域) {
  if (域.标识() != 二维码域.标识()) 引发异常(类名, "RS编码器", "GF标识不相同");
  域_ = 域;
  // Started afresh: a second call must not leave [1] at degree 1, which
  // would shift every later generator down by one degree.
  生成多项式表_.clear();
  生成多项式表_.emplace_back(域_, std::vector<std::int32_t>{1});
}

const 多项式类& RS编码器类::生成多项式(std::int32_t 次数) {
  if (生成多项式表_.empty() || 次数 < 0) 无记录报告();
  const auto 目标 = static_cast<std::size_t>(次数);
  if (目标 >= 生成多项式表_.size()) 生成多项式表_.reserve(目标 + 1);
  while (目标 >= 生成多项式表_.size()) {
    const auto d = static_cast<std::int32_t>(生成多项式表_.size());
    // The last generator times (x + alpha^(d-1)), worked in one new list.
    const auto& 上一个 = 生成多项式表_.back().系数();
    std::vector<std::int32_t> 系数;
    系数.reserve(上一个.size() + 1);
    系数.assign(上一个.begin(), 上一个.end());
    系数.push_back(0);
    const std::int32_t 根 = 域_.指数(d - 1);
    for (std::size_t i = 系数.size() - 1; i > 0; --i) 系数[i] ^= 域_.相乘(系数[i - 1], 根);
    生成多项式表_.emplace_back(域_, std::move(系数));
  }
  return 生成多项式表_[目标];
}

多项式类 RS编码器类::建立生成多项式(std::int32_t 次数) { return 生成多项式(次数); }

void RS编码器类::编码(std::vector<std::int32_t>& 码字, std::int32_t 容错字节数) {
  // A negative count has no EC codewords either.
  if (容错字节数 <= 0) 引发异常(类名, "编码", "没有容错字节");
  const auto 容错数 = static_cast<std::size_t>(容错字节数);
  if (码字.size() <= 容错数) 引发异常(类名, "编码", "未提供数据字节");
  const std::size_t 数据数 = 码字.size() - 容错数;

  // An encoder not yet given its field has no generators to divide by.
  if (生成多项式表_.empty()) 无记录报告();
  // Only field elements have logarithms; anything else would read past the tables.
  for (std::size_t i = 0; i < 数据数; ++i) {
    if (static_cast<std::uint32_t>(码字[i]) > 255u) 无记录报告();
  }

  // The module's field and a block's degree: the generator made once per
  // process and the byte shift register give the same remainder.
  if (容错数 <= 查表最大次数 && 域_.标识() == 模块域标识) {
    std::array<std::uint8_t, 查表最大次数> 容错{};
    按字节计算容错码字(码字, 数据数, std::span(容错.data(), 容错数));
    std::copy(容错.begin(), 容错.begin() + static_cast<std::ptrdiff_t>(容错数),
              码字.begin() + static_cast<std::ptrdiff_t>(数据数));
    return;
  }

  const 多项式类& 生成 = 生成多项式(容错字节数);

  // Leading zero data codewords are stripped here; the remainder is the same.
  const 多项式类 信息(域_, std::vector<std::int32_t>(码字.begin(), 码字.begin() + static_cast<std::ptrdiff_t>(数据数)));
  GFPP 除法;
  除法.置被除式(GFP(GFP(信息).叠加单项式(容错字节数, 1)));
  std::vector<多项式类> 商和余;
  除法.分离(生成, 商和余);

  const std::vector<std::int32_t>& 余 = 商和余[1].系数();
  const std::size_t 前导零 = 容错数 - 余.size();
  std::fill(码字.begin() + static_cast<std::ptrdiff_t>(数据数),
            码字.begin() + static_cast<std::ptrdiff_t>(数据数 + 前导零), 0);
  std::copy(余.begin(), 余.end(), 码字.begin() + static_cast<std::ptrdiff_t>(数据数 + 前导零));
}
