#pragma once
// One code, from the module's text to the bytes of its file: encoded by
// the module into a symbol (output/encode.h), placed at the asked size,
// drawn in a format.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "containers/byte_array.h"
#include "findings/finding.h"
#include "output/encode.h"
#include "output/image_format.h"
#include "output/image_options.h"
#include "output/placed_symbol.h"
#include "tables/qr_code.h"

namespace output {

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
