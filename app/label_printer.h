#pragma once
// A label on a printer: drawn by the print module at the printer's own
// resolution (the drawing of the PDF label, in pixels) and put at the top
// left of the page's printable area, so a label printer whose paper is the
// label gets it whole and an office printer puts it in the corner.

#include <QPrinter>

#include <cstddef>

#include "print/printed_label.h"

// Returns the number of caption characters no installed font has (they
// print as boxes). output::error when the print module is missing or
// cannot draw, or the printer cannot be started or does not take the page.
std::size_t 打印标签(QPrinter& 打印机, const output::printed_label& 标签);
