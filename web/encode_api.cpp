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

#include "containers/byte_array.h"
#include "image/code_maker.h"
#include "output/encode.h"
#include "output/error.h"
#include "output/module_failure.h"
#include "qrcode/placement.h"
#include "web/json_text.h"
#include "web/module_start.h"
#include "web/picture_options.h"
#include "wording/say.h"

namespace {

struct last_call {
  std::int32_t version = 0;
  std::int32_t mask = 0;
  std::int32_t width = 0;
  std::vector<std::uint8_t> modules;  // row by row, 1 dark
  std::string failure;                // the report as JSON; empty after a symbol
  std::optional<二维码类> symbol;     // for its pictures
  字节集 picture;
};

last_call last;

std::string failure_json(const output::module_failure& failure) {
  web::json_object out;
  out.add("text", failure.text());
  // A text too long: its length and the most the largest code holds, in words.
  if (failure.explanation()) out.add("explanation", wording::chinese(*failure.explanation()));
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
  try {
    web::start_module();
    output::code_request request{std::string(content), letter ? std::optional<std::string>(*letter) : std::nullopt};
    last.symbol = output::encode(request);
  } catch (const output::module_failure& failure) {
    last.failure = failure_json(failure);
    last.symbol.reset();
    last.width = 0;
    return 0;
  }
  const 二维码类& symbol = *last.symbol;
  last.version = symbol.取版本号();
  last.mask = symbol.取掩码();
  last.width = symbol.矩阵().取宽度();
  last.modules = symbol.矩阵().单元().单元;
  return last.width;
}

EMSCRIPTEN_KEEPALIVE std::int32_t quorvane_version() { return last.version; }
EMSCRIPTEN_KEEPALIVE std::int32_t quorvane_mask() { return last.mask; }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* quorvane_modules() { return last.modules.data(); }

// {"text": the three lines[,"explanation": a text too long's length and limit]}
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

// The last symbol's picture as quorvane-cli writes it: format "png" or
// "svg", size and dpi as --size and --dpi take them. Its length, the bytes
// at quorvane_picture_bytes(); -1 with the reason at quorvane_failure()
// (as {"text"}) when it cannot be drawn so.
EMSCRIPTEN_KEEPALIVE std::int32_t quorvane_picture(const char* format, std::int32_t format_length, const char* size,
                                                   std::int32_t size_length, const char* dpi, std::int32_t dpi_length) {
  if (!last.symbol) return -1;
  try {
    const output::image_options o = web::picture_options(std::string_view(size, static_cast<std::size_t>(size_length)),
                                                         std::string_view(dpi, static_cast<std::size_t>(dpi_length)));
    const std::string_view f(format, static_cast<std::size_t>(format_length));
    const output::image_format as = f == "svg" ? output::image_format::svg : output::image_format::png;
    output::check_options(as, o);
    output::write_image(*last.symbol, as, o, last.picture);
  } catch (const findings::failure& e) {
    last.failure = web::json_object().add("text", wording::say(e, wording::language::chinese)).text();
    return -1;
  }
  return static_cast<std::int32_t>(last.picture.size());
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* quorvane_picture_bytes() { return last.picture.data(); }

}  // extern "C"
