#pragma once
// A page to set a printer up with: rulers in millimetres along the top and
// the left, a 50 mm square (smaller where the page is), and the corners of
// every label of the sheet, printed through the same correction as the
// labels, so that what a ruler measures on paper is what the printer does.

#include "print/sheet_writer.h"

namespace output {

// Writes the calibration page of the settings' sheet to its path, whole
// or not at all; error when the file cannot be written or the print module
// is missing.
void write_calibration_page(const label_sheet_settings& settings, int printer_dpi);

// The side of the square: 50 mm, or the most whole 10 mm that fit between
// the rulers.
double calibration_square_mm(const sheet_template& sheet) noexcept;

}  // namespace output
