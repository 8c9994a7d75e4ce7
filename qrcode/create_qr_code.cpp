#include "qrcode/create_qr_code.h"

#include <algorithm>
#include <limits>
#include <string>

#include "encoder/encoder.h"
#include "platform/text.h"
#include "qrcode/bitmap.h"
#include "module/exception_report.h"
#include "module/module_name.h"
#include "qrcode/qr_matrix.h"
#include "qrcode/shared_record.h"
#include "tables/table_globals.h"
#include "tables/error_correction_level.h"

namespace {

constexpr std::int32_t 默认尺寸 = 100;
// The file size is a 32-bit field of the header; readers take it as signed.
constexpr std::int64_t 最大文件大小 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t 最大符号边长 = 177 + 2 * 默认静区;  // version 40 with its quiet zone

const 容错级别类& 选择级别(std::optional<std::string_view> 级别) {
  if (!级别) return 容错级别表.L;
  const std::string 字母 = platform::to_upper(*级别);
  if (字母 == "L") return 容错级别表.L;
  if (字母 == "M") return 容错级别表.M;
  if (字母 == "Q") return 容错级别表.Q;
  if (字母 == "H") return 容错级别表.H;
  引发异常(模块名称, "创建二维码", "容错等级必须为L、M、Q、H四个之一。");
}

// The content first, then the level: an empty content with a bad level
// reports only the empty content.
const 容错级别类& 检查请求(std::string_view 内容, std::optional<std::string_view> 级别) {
  if (platform::remove_spaces(内容).empty()) 引发异常(模块名称, "编码", "没有编码内容");
  return 选择级别(级别);
}

// A new encoder for the request writes the symbol into 共享二维码.
void 编码到共享二维码(std::string_view 内容, const 容错级别类& 级别) {
  编码类 编码器;
  初始化编码器(编码器);
  编码器.编码(内容, 级别, 共享二维码);
}

}  // namespace

void 编码二维码(std::string_view 内容, std::optional<std::string_view> 级别) {
  const 容错级别类 所选级别 = 检查请求(内容, 级别);
  编码到共享二维码(内容, 所选级别);
}

字节集 创建二维码(std::string_view 内容, std::optional<std::string_view> 级别, std::optional<std::int64_t> 宽度,
                  std::optional<std::int32_t> 高度) {
  const 容错级别类 所选级别 = 检查请求(内容, 级别);

  const std::int64_t 宽 = 宽度 && *宽度 > 0 ? *宽度 : 默认尺寸;
  const std::int32_t 高 = 高度 && *高度 > 0 ? *高度 : 默认尺寸;
  // A width past 32 bits or a file past 2 GiB cannot be written as a BMP;
  // refuse it before any work instead of wrapping the number. The scaled
  // symbol the picture shows is at least as wide and high as the largest
  // symbol with its quiet zone: it is held to the same bound, as it always
  // was. That bound goes first: it keeps the product of the sides small
  // enough for the file size to be computed.
  if (宽 > std::numeric_limits<std::int32_t>::max() ||
      std::max<std::int64_t>(宽, 最大符号边长) * std::max<std::int64_t>(高, 最大符号边长) > 最大文件大小 ||
      位图文件大小(宽, 高) > 最大文件大小)
    引发异常(模块名称, "创建二维码", "图像尺寸过大");

  编码到共享二维码(内容, 所选级别);
  // The pixels of 缩放矩阵's matrix, drawn straight from the symbol.
  return 符号到位图(共享二维码.矩阵(), static_cast<std::int32_t>(宽), 高);
}
