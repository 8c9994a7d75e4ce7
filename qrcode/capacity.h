#pragma once
// How much of a text fits: its length in the unit of the mode the encoder
// picks for it, and the most that version 40 holds in that mode at a level.
// The numbers that explain the text-too-long report, whose message is empty.
// Needs the module started (模块生命周期).

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/report_sink.h"

enum class 容量单位 {
  数字,  // numeric mode: digits
  字符,  // alphanumeric mode: characters
  字节,  // byte mode: bytes of the UTF-8 form
};

struct 文本容量 {
  容量单位 单位;
  std::int64_t 长度;      // what the text has, in 单位
  std::int64_t 最大长度;  // the most version 40 holds at the level, in 单位

  friend bool operator==(const 文本容量&, const 文本容量&) = default;
};

// 级别 is a level letter as 创建二维码 takes it (either case; L when not
// given). Nothing when the letter is not a level or the text is not valid
// GBK: the encoder reports those before any length matters.
std::optional<文本容量> 计算文本容量(std::string_view 内容, std::optional<std::string_view> 级别 = std::nullopt);

// True for the encoder's report of a text too long for version 40.
bool 是文本过长报告(const platform::failure_report& 报告);
