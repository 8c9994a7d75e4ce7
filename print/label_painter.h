#pragma once
// Part of the print module: draws one label (its code as one path of
// rectangles, its caption with Pango) onto a cairo context whose user
// unit is the point. Used for PDF pages, sheets and the window's printer.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstddef>

#include "print/print_abi.h"

namespace output {

// Text settings for print: no hinting and no rounding of glyph positions,
// which would move letters to a device grid a PDF does not have; Chinese
// forms preferred where a font has several.
PangoContext* make_print_text_context(cairo_t* context);

// Draws the label, clipped to its box; returns the number of caption
// characters no installed font has (they show as boxes).
std::size_t paint_label(cairo_t* context, PangoContext* text, const qv_label& label);

// Lines of text in the dark colour of black, each in its box; returns the
// characters no installed font has.
std::size_t paint_texts(cairo_t* context, PangoContext* text, const qv_text* lines, std::size_t count, double font_pt);

}  // namespace output
