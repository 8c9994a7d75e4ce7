#pragma once
// SVG files: the light background and every dark module as part of one
// path (rows of modules as runs), on the pixel grid of the other formats,
// drawn with crisp edges so a rasteriser leaves no hairline gaps.

#include "containers/byte_array.h"
#include "output/image_options.h"
#include "output/placed_symbol.h"

namespace output {

// Replaces out with the SVG file of the picture. Its viewBox is the pixel
// grid; its width and height are pixels, or millimetres at the resolution
// when a physical size was asked for, so programs print it at that size.
void write_svg(const placed_symbol& picture, const image_options& options, 字节集& out);

}  // namespace output
