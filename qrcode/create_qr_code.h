#pragma once
// The module's public routine: a GBK text in, the bytes of a 24-bit BMP
// file of the symbol out. After it returns, 共享二维码 holds the symbol.

#include <cstdint>
#include <optional>
#include <string_view>

#include "containers/byte_array.h"
#include "tables/qr_code.h"

// 级别 is one of L, M, Q, H in either case (L when not given); a width or
// height that is not given, or not positive, is 100. Calls must not
// overlap: they share the one symbol record.
字节集 创建二维码(std::string_view 内容, std::optional<std::string_view> 级别 = std::nullopt,
                  std::optional<std::int64_t> 宽度 = std::nullopt, std::optional<std::int32_t> 高度 = std::nullopt);

// 创建二维码 without the picture: the same checks of content and level,
// reported the same way, and the encoder, which leaves the symbol in
// 共享二维码. Callers that draw the symbol themselves take it as a value
// from 生成符号 (qrcode/symbol.h).
void 编码二维码(std::string_view 内容, std::optional<std::string_view> 级别 = std::nullopt);

// 创建二维码 that also hands back the symbol it drew: the same checks,
// reports and bytes, and 共享二维码 filled the same way. For the window,
// which keeps the code it shows.
struct 二维码图像 {
  二维码类 符号;
  字节集 位图;
};
二维码图像 创建二维码图像(std::string_view 内容, std::optional<std::string_view> 级别 = std::nullopt,
                          std::optional<std::int64_t> 宽度 = std::nullopt,
                          std::optional<std::int32_t> 高度 = std::nullopt);
