#pragma once
// One code as a PDF page of its physical size: the code alone, filling the
// page as in the pixel formats (quiet zone and colours included), or laid
// out as a label with its caption.

#include <cstdint>
#include <string>
#include <vector>

#include "containers/byte_array.h"
#include "containers/byte_matrix.h"
#include "image/code_maker.h"
#include "output/image_options.h"
#include "print/label_layout.h"
#include "print/printed_label.h"

namespace output {

// The page: the millimetres asked for, or the pixels at the resolution.
mm_box pdf_page(const image_options& options);

// Where the code and caption_lines lines go on the page; option_error when
// a caption leaves too little room for any code.
label_frame lay_out_pdf_page(const image_options& options, std::size_t caption_lines);

// Replaces out with the PDF of the symbol (version for messages) and its
// caption (UTF-8 lines, none for the code alone). error when the modules would print smaller than a printer can
// make them, or the print module is missing.
printed_code write_pdf(const 字节矩阵类& symbol, std::int32_t version, const image_options& options,
                 const std::vector<std::string>& caption, 字节集& out);

// Encodes the request and replaces out with its PDF page, the caption's
// lines (UTF-8) under or beside the code (see write_pdf).
printed_code make_pdf(const code_request& request, const image_options& options,
                      const std::vector<std::string>& caption, 字节集& out);

}  // namespace output
