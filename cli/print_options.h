#pragma once
// The options of PDFs and label sheets (--sheet, --grid, --label,
// --margins, --caption, --cut-marks), read and checked with the rest of
// the command line: a sheet that does not fit its page or labels that
// cannot hold a code are refused before anything is made.

#include <optional>
#include <string>

namespace cli {

struct arguments;

struct print_options_given {
  std::optional<std::string> sheet, grid, label, margins, caption, gap, first_label, offset, scale, copies;
  bool cut_marks = false;
  bool calibrate = false;
  bool size = false;  // --size or --dpi was given
};

// Fills the sheet and caption of the arguments; usage_error when the
// options cannot be used together or as given. Needs the image options
// and the output already read.
void read_print_options(const print_options_given& given, arguments& a);

}  // namespace cli
