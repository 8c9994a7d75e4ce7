#pragma once
// The shown code as a printed label: the code square (its quiet zone
// included) at a side in millimetres and, when asked, the keyword and the
// item ID under it. The page around it is laid out by the output library
// as for a PDF of one code, so a PDF saved from the window and a label
// printed from it are the same drawing.

#include <string>
#include <vector>

#include "app/shown_code.h"
#include "output/image_options.h"
#include "print/label_layout.h"
#include "print/printed_label.h"

// The keyword and the ID as typed, one line each; none without a caption.
std::vector<std::string> 标题行(const 所示二维码& 二维码, bool 带标题);

// A PDF of a code of 边长 mm (for output::write_pdf, which adds the
// caption's room to the page).
output::image_options 标签选项(double 边长);

// The label ready to draw: the same frame write_pdf lays out for those
// options. output::error when its modules would print under the least a
// printer can make (output::smallest_printed_module_mm).
output::printed_label 标签(const 二维码类& 符号, double 边长, std::vector<std::string> 标题);
