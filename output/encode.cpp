#include "output/encode.h"

#include "output/module_failure.h"
#include "qrcode/symbol.h"

namespace output {

namespace {

std::optional<std::string_view> level_of(const code_request& request) {
  if (!request.level) return std::nullopt;
  return std::string_view(*request.level);
}

findings::kind too_long_in(容量单位 unit) {
  switch (unit) {
    case 容量单位::数字: return findings::kind::text_too_long_digits;
    case 容量单位::字符: return findings::kind::text_too_long_characters;
    case 容量单位::字节: return findings::kind::text_too_long_bytes;
  }
  return findings::kind::text_too_long;
}

findings::finding capacity_finding(const code_request& request) {
  const std::optional<capacity_shortfall> shortfall = shortfall_of(request);
  return shortfall ? capacity_finding(*shortfall) : findings::finding{.what = findings::kind::text_too_long};
}

}  // namespace

std::optional<capacity_shortfall> shortfall_of(const code_request& request) {
  const std::optional<文本容量> capacity = 计算文本容量(request.content, level_of(request));
  if (!capacity) return std::nullopt;
  capacity_shortfall shortfall{*capacity, request.level ? *request.level : "L", std::nullopt};
  for (char& c : shortfall.level) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (shortfall.level != "L") {
    if (const std::optional<文本容量> at_l = 计算文本容量(request.content, "L")) shortfall.most_at_l = at_l->最大长度;
  }
  return shortfall;
}

findings::finding capacity_finding(const capacity_shortfall& shortfall) {
  const 文本容量& capacity = shortfall.capacity;
  return {.what = too_long_in(capacity.单位),
          .part = shortfall.level,
          .line = static_cast<std::uint64_t>(shortfall.most_at_l.value_or(0)),
          .limit = static_cast<std::uint64_t>(capacity.最大长度),
          .count = static_cast<std::uint64_t>(capacity.长度)};
}

二维码类 encode(const code_request& request) {
  // A report ends this request, not the program: callers need no sink of
  // their own, and every one gets the same explanation of a text too long.
  const throwing_report_sink sink;
  try {
    return 生成符号(request.content, level_of(request));
  } catch (module_failure& f) {
    if (f.text_too_long()) f.explain(capacity_finding(request));
    throw;
  }
}

}  // namespace output
