#include "qrcode/symbol.h"

#include <string>

#include "encoder/encoder.h"
#include "module/exception_report.h"
#include "module/module_name.h"
#include "platform/text.h"
#include "qrcode/qr_matrix.h"
#include "tables/table_globals.h"

namespace {

const 容错级别类& 选择级别(std::optional<std::string_view> 级别) {
  if (!级别) return 容错级别表.L;
  const std::string 字母 = platform::to_upper(*级别);
  if (字母 == "L") return 容错级别表.L;
  if (字母 == "M") return 容错级别表.M;
  if (字母 == "Q") return 容错级别表.Q;
  if (字母 == "H") return 容错级别表.H;
  引发异常(模块名称, "创建二维码", "容错等级必须为L、M、Q、H四个之一。");
}

}  // namespace

// The content first, then the level: an empty content with a bad level
// reports only the empty content.
const 容错级别类& 检查请求(std::string_view 内容, std::optional<std::string_view> 级别) {
  if (platform::remove_spaces(内容).empty()) 引发异常(模块名称, "编码", "没有编码内容");
  return 选择级别(级别);
}

二维码类 编码符号(std::string_view 内容, const 容错级别类& 级别) {
  编码类 编码器;
  初始化编码器(编码器);
  return 编码器.编码(内容, 级别);
}

二维码类 生成符号(std::string_view 内容, std::optional<std::string_view> 级别) {
  return 编码符号(内容, 检查请求(内容, 级别));
}
