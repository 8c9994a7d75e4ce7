#include "qrcode/capacity.h"

#include <algorithm>

#include "encoder/encoder.h"
#include "platform/encoding.h"
#include "platform/text.h"
#include "qrcode/qr_matrix.h"
#include "tables/table_globals.h"

namespace {

const 容错级别类* 查找级别(std::optional<std::string_view> 级别) {
  if (!级别) return &容错级别表.L;
  const std::string 字母 = platform::to_upper(*级别);
  const auto 找到 = std::find_if(容错级别表.列表.begin(), 容错级别表.列表.end(),
                                 [&](const 容错级别类& 项) { return 项.名称() == 字母; });
  return 找到 == 容错级别表.列表.end() ? nullptr : &*找到;
}

// The most units whose data bits fit in 位数: three digits take 10 bits
// (a last one or two take 4 or 7), two characters 11 (a last one 6).
std::int64_t 最多单位(容量单位 单位, std::int64_t 位数) {
  switch (单位) {
    case 容量单位::数字: return 3 * (位数 / 10) + (位数 % 10 >= 7 ? 2 : 位数 % 10 >= 4 ? 1 : 0);
    case 容量单位::字符: return 2 * (位数 / 11) + (位数 % 11 >= 6 ? 1 : 0);
    case 容量单位::字节: return 位数 / 8;
  }
  return 0;
}

}  // namespace

std::optional<文本容量> 计算文本容量(std::string_view 内容, std::optional<std::string_view> 级别) {
  const 容错级别类* const 所选级别 = 查找级别(级别);
  if (所选级别 == nullptr) return std::nullopt;

  编码类 编码器;
  初始化编码器(编码器);
  const 模式类 模式 = 编码器.选择模式(内容);
  const auto 序号 = std::find(模式表.begin(), 模式表.end(), 模式) - 模式表.begin();
  const 容量单位 单位 = 序号 == 0 ? 容量单位::数字 : 序号 == 1 ? 容量单位::字符 : 容量单位::字节;

  std::int64_t 长度 = static_cast<std::int64_t>(内容.size());  // digits and characters are one byte each
  if (单位 == 容量单位::字节) {
    // The same conversion the encoder makes for byte mode.
    const std::optional<std::string> utf8 = platform::convert(内容, "GB2312", "UTF-8");
    if (!utf8) return std::nullopt;
    长度 = static_cast<std::int64_t>(utf8->size());
  }

  const 版本类& 最大版本 = 版本表.back();
  const std::int64_t 数据字节数 = 最大版本.取总字节数() - 最大版本.容错块(*所选级别).取容错字节总数();
  const std::int64_t 计数上限 = (std::int64_t{1} << 模式.取字符计数位数(最大版本)) - 1;
  const std::int64_t 最大长度 = std::min(最多单位(单位, 8 * (数据字节数 - 编码类::余量字节数)), 计数上限);
  return 文本容量{单位, 长度, 最大长度};
}

bool 是文本过长报告(const platform::failure_report& 报告) {
  return 报告.source == "编码类" && 报告.method == "初始化二维码" && 报告.message.empty();
}
