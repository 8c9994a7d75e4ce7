#include "qr_request.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

#include "platform/encoding.h"
#include "platform/report_sink.h"
#include "platform/text.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/module_lifetime.h"
#include "qrcode/shared_record.h"
#include "tables/table_globals.h"
#include "support/symbol_structure.h"

// The harness's own loops stay out of the coverage and comparison tracing:
// libFuzzer should steer by the module's branches, not by the checks.
#define 不插桩 __attribute__((no_sanitize("coverage")))

namespace fuzz {

namespace {

struct 报告 {
  platform::failure_report 内容;
};

std::uint32_t 读32(const 字节集& b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}

bool 是字母数字(unsigned char b) {
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || b == ' ' || b == '$' || b == '%' || b == '*' || b == '+' ||
         b == '-' || b == '.' || b == '/' || b == ':';
}

不插桩 模式 应选模式(std::string_view 内容) {
  bool 全数字 = true;
  for (const char c : 内容) {
    const auto b = static_cast<unsigned char>(c);
    if (!是字母数字(b)) return 模式::字节;
    if (b < '0' || b > '9') 全数字 = false;
  }
  return 全数字 && !内容.empty() ? 模式::数字 : 模式::字母数字;
}

// Bytes the data bits of the segment take, without its header.
std::int64_t 数据字节数(模式 m, std::int64_t 长度) {
  std::int64_t 位 = 0;
  switch (m) {
    case 模式::数字: 位 = 10 * (长度 / 3) + (长度 % 3 == 2 ? 7 : 长度 % 3 == 1 ? 4 : 0); break;
    case 模式::字母数字: 位 = 11 * (长度 / 2) + 6 * (长度 % 2); break;
    case 模式::字节: 位 = 8 * 长度; break;
  }
  return (位 + 7) / 8;
}

std::int32_t 数据容量(std::int32_t 版本号, const 容错级别类& 级别) {
  const 版本类& v = 版本表.at(static_cast<std::size_t>(版本号 - 1));
  return v.取总字节数() - v.容错块(级别).取容错字节总数();
}

// The tool's bounds on an image: a BMP file of at most 2 GiB - 1 (its size
// field is read as signed), and a scaled matrix, one byte a cell and never
// smaller than the largest symbol with its quiet zone, within the same.
bool 尺寸过大(std::int64_t 宽, std::int64_t 高) {
  constexpr std::int64_t 上限 = 0x7FFFFFFF, 最大符号边长 = 177 + 4;
  if (宽 > 上限) return true;
  if ((宽 > 最大符号边长 ? 宽 : 最大符号边长) * (高 > 最大符号边长 ? 高 : 最大符号边长) > 上限) return true;
  return 54 + (宽 * 24 + 31) / 32 * 4 * 高 > 上限;
}

}  // namespace

请求 读请求(const std::uint8_t* data, std::size_t size, std::int32_t 小上限, std::int64_t 大上限) {
  FuzzedDataProvider 输入(data, size);
  请求 r;
  const std::uint8_t 标志 = 输入.ConsumeIntegral<std::uint8_t>();
  if (标志 & 1) {
    const std::uint8_t 选 = 输入.ConsumeIntegral<std::uint8_t>();
    r.级别 = 选 < 224 ? std::string(1, "LMQHlmqh"[选 % 8]) : 输入.ConsumeRandomLengthString(4);
  }
  r.大尺寸 = (标志 & 0xE0) == 0xE0;
  const std::int64_t 上限 = r.大尺寸 ? 大上限 : 小上限;
  if (标志 & 2) r.宽度 = 输入.ConsumeIntegralInRange<std::int64_t>(-2, 上限);
  if (标志 & 4)
    r.高度 =
        static_cast<std::int32_t>(输入.ConsumeIntegralInRange<std::int64_t>(-2, 上限 < 0x7FFFFFFF ? 上限 : 0x7FFFFFFF));
  r.解码 = (标志 & 0x18) == 0x18;
  r.内容 = 输入.ConsumeRemainingBytesAsString();
  return r;
}

期望 推算(const 请求& r) {
  期望 e;
  e.级别 = &容错级别表.L;
  e.m = 应选模式(r.内容);
  e.utf8 = e.m == 模式::字节 ? platform::convert(r.内容, "GB2312", "UTF-8") : r.内容;
  const std::int64_t 宽 = r.宽度 && *r.宽度 > 0 ? *r.宽度 : 100;
  const std::int64_t 高 = r.高度 && *r.高度 > 0 ? *r.高度 : 100;
  std::string 字母 = r.级别 ? platform::to_upper(*r.级别) : "L";
  if (platform::remove_spaces(r.内容).empty()) {
    e.失败 = 期望失败{"二维码模块", "编码", "没有编码内容"};
  } else if (字母 != "L" && 字母 != "M" && 字母 != "Q" && 字母 != "H") {
    e.失败 = 期望失败{"二维码模块", "创建二维码", "容错等级必须为L、M、Q、H四个之一。"};
  } else if (尺寸过大(宽, 高)) {
    e.失败 = 期望失败{"二维码模块", "创建二维码", "图像尺寸过大"};
  } else {
    e.宽 = static_cast<std::int32_t>(宽);
    e.高 = static_cast<std::int32_t>(高);
    e.级别 = 字母 == "M" ? &容错级别表.M : 字母 == "Q" ? &容错级别表.Q : 字母 == "H" ? &容错级别表.H : &容错级别表.L;
    if (!e.utf8) {
      e.失败 = 期望失败{"编码类", "追加八位字节", "文本无法转换为UTF-8"};
    } else {
      e.数据字节 = 数据字节数(e.m, static_cast<std::int64_t>(e.utf8->size()));
      if (e.数据字节 + 3 > 数据容量(40, *e.级别)) e.失败 = 期望失败{"编码类", "初始化二维码", ""};
    }
  }
  return e;
}

void 启动() {
  static 模块生命周期 模块;
  platform::set_report_sink([](const platform::failure_report& f) { throw 报告{f}; });
}

std::optional<字节集> 调用(const 请求& r, const 期望& e) {
  字节集 bmp;
  try {
    bmp = 创建二维码(r.内容, r.级别 ? std::optional<std::string_view>(*r.级别) : std::nullopt, r.宽度, r.高度);
  } catch (const 报告& f) {
    if (!e.失败) 不符("unexpected failure report:", f.内容.text + "\n" + 描述(r));
    if (f.内容.source != e.失败->来源 || f.内容.method != e.失败->方法 || f.内容.message != e.失败->信息)
      不符("a different failure report:", f.内容.text + "\n" + 描述(r));
    return std::nullopt;
  }
  if (e.失败)
    不符("no failure report for:", std::string(e.失败->方法) + " " + std::string(e.失败->信息) + "\n" + 描述(r));
  return bmp;
}

不插桩 void 检查记录(const 期望& e) {
  static const char* const 名称[] = {"数字", "字母数字", "字节"};
  const 二维码类& r = 共享二维码;
  if (r.模式().名称() != 名称[static_cast<int>(e.m)]) 不符("mode in the record", r.模式().名称());
  if (r.容错级别().名称() != e.级别->名称()) 不符("level in the record", r.容错级别().名称());
  const std::int32_t v = r.取版本号();
  if (v < 1 || v > 40) 不符("version out of range");
  if (数据容量(v, *e.级别) < e.数据字节 + 3 || (v > 1 && 数据容量(v - 1, *e.级别) >= e.数据字节 + 3))
    不符("not the smallest version");
  if (r.取数据字节数() != 数据容量(v, *e.级别) ||
      r.取总字节数() != 版本表[static_cast<std::size_t>(v - 1)].取总字节数() ||
      r.取容错字节数() != r.取总字节数() - r.取数据字节数())
    不符("codeword counts in the record");
  if (!二维码类::是否有效掩码(r.取掩码())) 不符("mask out of range");
  const 字节矩阵类& 符号 = r.矩阵();
  if (r.取维长度() != 17 + 4 * v || 符号.取宽度() != r.取维长度() || 符号.取高度() != r.取维长度()) 不符("matrix size");
  for (const std::uint8_t c : 符号.单元().单元)
    if (c > 1) 不符("matrix cell neither light nor dark");
  const std::string 结构 = symbol_structure::fault(符号, e.级别->名称()[0], r.取掩码());
  if (!结构.empty()) 不符("symbol structure:", 结构);
}

布局 推算布局(std::int32_t n, std::int32_t 宽, std::int32_t 高) {
  const std::int32_t q = n + 4;
  const std::int32_t ow = 宽 > q ? 宽 : q, oh = 高 > q ? 高 : q;
  const double rw = static_cast<double>(ow) / q, rh = static_cast<double>(oh) / q;
  const auto m = static_cast<std::int32_t>(rw - rh < -1e-7 ? rw : rh);
  return {m, (ow - n * m) / 2, (oh - n * m) / 2};
}

不插桩 std::int64_t 检查位图格式(const 字节集& bmp, std::int32_t 宽, std::int32_t 高) {
  const std::int64_t 行 = (std::int64_t{宽} * 24 + 31) / 32 * 4;
  const std::int64_t 大小 = 54 + 行 * 高;
  if (static_cast<std::int64_t>(bmp.size()) != 大小) 不符("BMP size differs from 54 + S * height");
  const auto 读16 = [&](std::size_t at) { return std::uint32_t{bmp[at]} | std::uint32_t{bmp[at + 1]} << 8; };
  if (bmp[0] != 'B' || bmp[1] != 'M' || 读32(bmp, 2) != 大小 || 读32(bmp, 6) != 0 || 读32(bmp, 10) != 54 ||
      读32(bmp, 14) != 40 || 读32(bmp, 18) != static_cast<std::uint32_t>(宽) ||
      读32(bmp, 22) != static_cast<std::uint32_t>(高) || 读16(26) != 1 || 读16(28) != 24)
    不符("BMP header field wrong");
  for (std::size_t at = 30; at < 54; at += 4)
    if (读32(bmp, at) != 0) 不符("BMP header field after bits per pixel not 0");
  for (std::int64_t y = 0; y < 高; ++y)
    for (std::int64_t p = 54 + 行 * y + 3 * std::int64_t{宽}; p < 54 + 行 * (y + 1); ++p)
      if (bmp[static_cast<std::size_t>(p)] != 0) 不符("BMP row padding not 0");
  return 行;
}

void 不符(const char* what, const std::string& detail) {
  std::fprintf(stderr, "\n*** %s %s\n", what, platform::convert_or_empty(detail, "GBK", "UTF-8").c_str());
  std::abort();
}

std::string 描述(const 请求& r) {
  std::string s = "level " + (r.级别 ? "\"" + *r.级别 + "\"" : std::string("none")) + " width " +
                  (r.宽度 ? std::to_string(*r.宽度) : "none") + " height " +
                  (r.高度 ? std::to_string(*r.高度) : "none") + " content (" + std::to_string(r.内容.size()) +
                  " bytes)";
  static const char 十六进制[] = "0123456789abcdef";
  for (std::size_t i = 0; i < r.内容.size() && i < 256; ++i) {
    const auto b = static_cast<unsigned char>(r.内容[i]);
    s += i % 32 == 0 ? "\n  " : " ";
    s += 十六进制[b >> 4];
    s += 十六进制[b & 15];
  }
  return s;
}

}  // namespace fuzz
