#pragma once
// One code, from the module's text to the bytes of its file: encoded by
// the module into 共享二维码, placed at the asked size, drawn in a format.

#include <optional>
#include <string>
#include <vector>

#include "containers/byte_array.h"
#include "output/image_format.h"
#include "output/image_options.h"
#include "output/placed_symbol.h"

namespace output {

struct code_request {
  std::string content;               // GBK
  std::optional<std::string> level;  // GBK, passed on as given
};

// Runs the module's checks and encoder; its reports arrive as
// module_failure where a throwing_report_sink is installed. Afterwards
// 共享二维码 holds the symbol.
void encode(const code_request& request);

// The symbol in 共享二维码 placed at the options' size and quiet zone;
// error naming the smallest size that fits when the symbol with its quiet
// zone does not (the picture would show only a part of it).
placed_symbol place_encoded_symbol(const image_options& options);

// Encodes the request and replaces out with its file in the format. A BMP
// is the routine's own: 创建二维码 makes it.
placed_symbol make_image(const code_request& request, image_format format, const image_options& options,
                         字节集& out);

// The size of a module in millimetres at the options' resolution.
double module_mm(const placed_symbol& picture, const image_options& options) noexcept;

}  // namespace output
