// The encoder for the page: encode a UTF-8 text at a level, then read the
// symbol (version, mask, modules) or, when the module reported a failure,
// its three lines. A report comes back to the page and the module keeps
// working: the sink unwinds the call instead of ending the program.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/module_failure.h"
#include "qrcode/capacity.h"
#include "qrcode/placement.h"
#include "qrcode/symbol.h"
#include "web/json_text.h"
#include "web/module_start.h"

namespace {

struct last_call {
  std::int32_t version = 0;
  std::int32_t mask = 0;
  std::int32_t width = 0;
  std::vector<std::uint8_t> modules;  // row by row, 1 dark
  std::string failure;                // the report as JSON; empty after a symbol
};

last_call last;

std::string_view unit_name(容量单位 unit) {
  switch (unit) {
    case 容量单位::数字: return "digits";
    case 容量单位::字符: return "characters";
    case 容量单位::字节: return "bytes";
  }
  return "";
}

std::string failure_json(const output::module_failure& failure, std::string_view content,
                         std::optional<std::string_view> level) {
  web::json_object out;
  out.add("text", failure.text());
  if (failure.text_too_long()) {
    if (const std::optional<文本容量> room = 计算文本容量(content, level)) {
      const std::optional<文本容量> at_l = 计算文本容量(content, "L");
      web::json_object capacity;
      capacity.add("unit", unit_name(room->单位))
          .add("length", room->长度)
          .add("limit", room->最大长度)
          .add("fitsAtL", at_l && at_l->长度 <= at_l->最大长度);
      out.add_json("capacity", capacity.text());
    }
  }
  return out.text();
}

}  // namespace

extern "C" {

// The symbol's width in modules, or 0 when the module reported a failure
// (quorvane_failure). level_length 0: no level given (L).
EMSCRIPTEN_KEEPALIVE std::int32_t quorvane_encode(const char* text, std::int32_t length, const char* level,
                                                  std::int32_t level_length) {
  const std::string_view content(text, static_cast<std::size_t>(length));
  const std::optional<std::string_view> letter =
      level_length > 0
          ? std::optional<std::string_view>(std::string_view(level, static_cast<std::size_t>(level_length)))
          : std::nullopt;
  last.failure.clear();
  二维码类 symbol;
  try {
    web::start_module();
    const output::throwing_report_sink sink;
    symbol = 生成符号(content, letter);
  } catch (const output::module_failure& failure) {
    last.failure = failure_json(failure, content, letter);
    last.width = 0;
    return 0;
  }
  last.version = symbol.取版本号();
  last.mask = symbol.取掩码();
  last.width = symbol.矩阵().取宽度();
  last.modules = symbol.矩阵().单元().单元;
  return last.width;
}

EMSCRIPTEN_KEEPALIVE std::int32_t quorvane_version() { return last.version; }
EMSCRIPTEN_KEEPALIVE std::int32_t quorvane_mask() { return last.mask; }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* quorvane_modules() { return last.modules.data(); }

// {"text": the three lines[,"capacity":{"unit","length","limit","fitsAtL"}]}
EMSCRIPTEN_KEEPALIVE const char* quorvane_failure() { return last.failure.c_str(); }

// Where a symbol of modules by modules lands in a square picture of side
// pixels with quiet modules around it, as every desktop image writer
// places it: pixels a module and the offset of the first module, as
// scale * 65536 + offset. 0 when it does not fit.
EMSCRIPTEN_KEEPALIVE std::int32_t quorvane_layout(std::int32_t modules, std::int32_t side, std::int32_t quiet) {
  if (modules <= 0 || side <= 0 || quiet < 0) return 0;
  const 符号布局 layout = 布置符号(modules, modules, side, side, quiet);
  if (layout.输出宽 != side || layout.左 > 0xFFFF) return 0;
  return layout.因子 * 65536 + layout.左;
}

}  // extern "C"
