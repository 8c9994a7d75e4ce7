#pragma once
// One code as a PDF page of its physical size: the code alone, filling the
// page as in the pixel formats (quiet zone and colours included), or laid
// out as a label with its caption. Either way the size asked for is the
// code's side, quiet zone included, as in every other format; a caption
// adds its room to the page.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "containers/byte_array.h"
#include "containers/byte_matrix.h"
#include "output/image_options.h"
#include "print/label_layout.h"
#include "print/printed_label.h"

namespace output {

// The page for the options' size (the millimetres asked for, or the pixels
// at the resolution): that size itself without a caption; with
// caption_lines lines, code_page() of its shorter side.
mm_box pdf_page(const image_options& options, std::size_t caption_lines = 0);

// The smallest page on which lay_out_label (padded, caption under the
// code) gives a code of side_mm with caption_lines lines: the code's side
// exactly, and no more room around it than the layout's own padding. A
// side too small for any code is given back as a square page, which the
// layout refuses.
mm_box code_page(double side_mm, std::size_t caption_lines, std::int32_t quiet_zone = default_quiet_zone);

// Where the code and caption_lines lines go on the page; option_error when
// a caption leaves too little room for any code.
label_frame lay_out_pdf_page(const image_options& options, std::size_t caption_lines);

// Replaces out with the PDF of the symbol (version for messages) and its
// caption (UTF-8 lines, none for the code alone). error when the modules would print smaller than a printer can
// make them, or the print module is missing.
// check, when given, sees the label before anything is drawn, and may
// throw to stop it.
printed_code write_pdf(const 字节矩阵类& symbol, std::int32_t version, const image_options& options,
                       const std::vector<std::string>& caption, 字节集& out,
                       const std::function<void(const printed_label&)>& check = {});

}  // namespace output
