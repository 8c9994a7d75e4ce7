#pragma once
// A picture's options from the page's size and resolution, as quorvane-cli
// makes them from --size and --dpi, so the page's files are the CLI's.

#include <string_view>

#include "output/image_options.h"

namespace web {

// size: "300x300" or "30mm"; dpi: "300". option_error as for the CLI's options.
output::image_options picture_options(std::string_view size, std::string_view dpi);

}  // namespace web
