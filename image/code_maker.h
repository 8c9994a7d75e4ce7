#pragma once
// One code, from the module's text to the bytes of its file: encoded by
// the module into a symbol, placed at the asked size, drawn in a format.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "containers/byte_array.h"
#include "findings/finding.h"
#include "output/image_format.h"
#include "output/image_options.h"
#include "output/placed_symbol.h"
#include "qrcode/capacity.h"
#include "tables/qr_code.h"

namespace output {

struct code_request {
  std::string content;               // GBK
  std::optional<std::string> level;  // GBK, passed on as given
};

// The symbol of the request, from the module's checks and encoder; its
// reports arrive as module_failure where a throwing_report_sink is
// installed, a text too long explained with the most the largest code holds.
二维码类 encode(const code_request& request);

// Why the request's text is too long for any code, as numbers for a front
// end to word: the encoder's report of it says nothing of the limit.
struct capacity_shortfall {
  文本容量 capacity;                      // at the request's level
  std::string level;                      // that level's letter, upper case; "L" when none was given
  std::optional<std::int64_t> most_at_l;  // the most version 40 holds at L, when another level was asked

  // A lower level would take the text: L holds it.
  bool fits_at_l() const noexcept { return most_at_l && capacity.长度 <= *most_at_l; }
};

// Nothing when the level is not one or the text is not valid GBK: the
// encoder reports those before any length matters. Needs the module started.
std::optional<capacity_shortfall> shortfall_of(const code_request& request);

// The shortfall as the finding the front ends word: the text's length in
// the unit of its mode, the most the largest code holds at its level (and
// at L, which holds the most).
findings::finding capacity_finding(const capacity_shortfall& shortfall);

// The options for a symbol of modules across on a known printer: a square
// size in millimetres becomes the nearest whole number of dots a module, the
// code and its quiet zone filling the picture exactly. Other options are
// given back as they are.
image_options on_printer_dots(const image_options& options, std::int32_t modules);

// The symbol placed at the options' size and quiet zone (on_printer_dots); error naming the
// smallest size that fits when the symbol with its quiet zone does not
// (the picture would show only a part of it). The symbol must outlive it.
placed_symbol place_symbol(const 二维码类& symbol, const image_options& options);

// Replaces out with the symbol's picture in a pixel or vector format (not
// PDF: see write_pdf). A BMP is byte for byte the one 创建二维码 makes. The
// picture's size may differ from the options' on a known printer
// (on_printer_dots).
placed_symbol write_image(const 二维码类& symbol, image_format format, const image_options& options, 字节集& out);

// The size of a module in millimetres at the options' resolution.
double module_mm(const placed_symbol& picture, const image_options& options) noexcept;

}  // namespace output
