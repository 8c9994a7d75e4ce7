#include "qrcode/create_qr_code.h"

#include <algorithm>
#include <limits>
#include <string>

#include <utility>

#include "module/exception_report.h"
#include "module/module_name.h"
#include "qrcode/bitmap.h"
#include "qrcode/shared_record.h"
#include "qrcode/symbol.h"

namespace {

constexpr std::int32_t 默认尺寸 = 100;
// The file size is a 32-bit field of the header; readers take it as signed.
constexpr std::int64_t 最大文件大小 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t 最大符号边长 = 177 + 2 * 默认静区;  // version 40 with its quiet zone

// A request the routine accepts: its level and the picture's size.
struct 已查请求 {
  const 容错级别类& 级别;
  std::int32_t 宽;
  std::int32_t 高;
};

已查请求 检查创建请求(std::string_view 内容, std::optional<std::string_view> 级别, std::optional<std::int64_t> 宽度,
                      std::optional<std::int32_t> 高度) {
  const 容错级别类& 所选级别 = 检查请求(内容, 级别);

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
  return {所选级别, static_cast<std::int32_t>(宽), 高};
}

}  // namespace

void 编码二维码(std::string_view 内容, std::optional<std::string_view> 级别) { 共享二维码 = 生成符号(内容, 级别); }

字节集 创建二维码(std::string_view 内容, std::optional<std::string_view> 级别, std::optional<std::int64_t> 宽度,
                  std::optional<std::int32_t> 高度) {
  const 已查请求 请求 = 检查创建请求(内容, 级别, 宽度, 高度);
  // The record takes the new symbol before the picture is drawn, so the
  // last symbol is let go before the picture takes its room.
  共享二维码 = 编码符号(内容, 请求.级别);
  // The pixels of 缩放矩阵's matrix, drawn straight from the symbol.
  return 符号到位图(共享二维码.矩阵(), 请求.宽, 请求.高);
}

二维码图像 创建二维码图像(std::string_view 内容, std::optional<std::string_view> 级别, std::optional<std::int64_t> 宽度,
                          std::optional<std::int32_t> 高度) {
  const 已查请求 请求 = 检查创建请求(内容, 级别, 宽度, 高度);
  共享二维码 = 编码符号(内容, 请求.级别);
  return {共享二维码, 符号到位图(共享二维码.矩阵(), 请求.宽, 请求.高)};
}
