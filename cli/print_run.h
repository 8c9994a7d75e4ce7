#pragma once
// One code for print: a PDF page of it (-o FILE.pdf), or a sheet of its
// labels (--sheet), a page full of them.

#include "cli/arguments.h"
#include "image/code_maker.h"
#include "verify/read_back.h"

namespace cli {

// Encodes the request and writes the PDF named by -o; failures as
// output::error or module_failure. The symbol printed.
// Writes the PDF or sheet of the request; printed gets " size=... dpi=..."
// (printed_size) on a known printer.
二维码类 write_printed(const arguments& args, const output::code_request& request, std::string& printed);

// error (code_not_read_back) unless the picture, seen at dpi, reads back
// to content (GBK, as encoded).
void read_back_or_refuse(const output::grey_picture& picture, int dpi, const std::string& content);

// Writes the calibration page of the sheet (--calibrate) to -o.
void write_calibration(const arguments& args);

}  // namespace cli
