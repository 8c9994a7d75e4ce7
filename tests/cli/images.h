#pragma once
// The tool's images read back as 8-bit grey pixels, each by its own means,
// so the tests can compare them pixel for pixel and hand them to both
// decoders (support/decoders.h).

#include <string>

#include "support/decoders.h"

using decoders::gray_image;

// Nothing (an empty image) when the bytes are not what the tool writes:
// a BMP is black and white only.
gray_image gray_from_bmp(const std::string& bytes);
gray_image gray_from_png(const std::string& bytes);
// Draws the SVG: a white rectangle over the whole picture and one path of
// axis-aligned rectangles (M x y h w v h h -w z).
gray_image gray_from_svg(const std::string& svg);

// The modules drawn by the terminal output (ANSI sequences ignored), one
// pixel per module, blown up by scale so the decoders can read it.
gray_image gray_from_terminal(const std::string& text, int scale = 1);
