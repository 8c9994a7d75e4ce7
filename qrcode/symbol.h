#pragma once
// The core's result: the finished symbol of a text at a level, a value the
// caller owns. The creation routine, the window, the command line, the
// batches and the browser edition all make their symbols here.

#include <optional>
#include <string_view>

#include "tables/error_correction_level.h"
#include "tables/qr_code.h"

// The checks of 创建二维码, in its order: the content is not empty once
// its spaces are removed, then the level letter is one of L, M, Q, H in
// either case (L when not given). The level it names.
const 容错级别类& 检查请求(std::string_view 内容, std::optional<std::string_view> 级别);

// A new encoder's symbol of the content (its spaces kept) at the level.
二维码类 编码符号(std::string_view 内容, const 容错级别类& 级别);

// 检查请求, then 编码符号. A failure is reported the module's one way,
// through the installed sink: a sink that throws makes it an exception of
// the caller's type, and nothing is returned.
二维码类 生成符号(std::string_view 内容, std::optional<std::string_view> 级别 = std::nullopt);
