#pragma once
// PNG files through libpng: one bit a pixel, as grey when the picture is
// black and white and with a two-colour palette otherwise (the smallest
// exact forms), and the resolution in pHYs, so the picture prints at its
// size.

#include "containers/byte_array.h"
#include "output/image_options.h"
#include "output/placed_symbol.h"

namespace output {

// Replaces out with the PNG file of the picture, in the options' colours
// and resolution.
void write_png(const placed_symbol& picture, const image_options& options, 字节集& out);

}  // namespace output
