#pragma once
// A label ready to print: the code's dark modules as rectangles, the
// caption's lines and where each goes, in the options' colours. Made from
// a finished symbol without cairo; the print module draws it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "containers/byte_matrix.h"
#include "output/colour.h"
#include "output/image_options.h"
#include "print/label_layout.h"
#include "print/module_rectangles.h"
#include "print/print_abi.h"

namespace output {

struct printed_label {
  label_frame frame;
  std::vector<module_rectangle> dark;
  std::int32_t modules = 0;  // across the symbol, without the quiet zone
  std::int32_t quiet_zone = default_quiet_zone;
  colour dark_colour = black;
  colour light_colour = white;
  std::vector<std::string> caption;  // UTF-8, one for each of frame.lines
  bool fill = false;                 // the whole label in the light colour, as a page of its own
  int printer_dpi = 0;               // a known printer's, or 0
  std::int32_t module_dots = 0;      // on it, dots a module
};

// What printing a code came to.
struct printed_code {
  double module_mm = 0;
  std::int32_t module_dots = 0;  // on a known printer
  double side_mm = 0;            // the code with its quiet zone
  double page_width_mm = 0, page_height_mm = 0;
  std::size_t unknown_glyphs = 0;  // caption characters no installed font has, drawn as boxes
};

// caption must have as many lines as the frame has boxes for.
printed_label make_printed_label(const 字节矩阵类& symbol, const label_frame& frame, std::vector<std::string> caption,
                                 const image_options& options, bool fill = false);

// The label moved by dx, dy millimetres (the same code on another label);
// on a known printer the code then goes to the nearest dot.
void move_label(printed_label& label, double dx, double dy) noexcept;

// The frame's code made the most whole dots a module of the printer at dpi
// that its box holds, centred in it with its corner on a dot; the dots a
// module, or 0 when not even one fits (the code's box is then empty).
std::int32_t fit_code_to_dots(label_frame& frame, std::int32_t modules, std::int32_t quiet_zone, int dpi) noexcept;

// The label as the print module takes it; it points into the label, which
// must outlive it.
class abi_label {
 public:
  explicit abi_label(const printed_label& label);
  abi_label(const abi_label&) = delete;
  abi_label& operator=(const abi_label&) = delete;
  const qv_label* get() const noexcept { return &label_; }

 private:
  std::vector<qv_cells> cells_;
  std::vector<qv_text> lines_;
  qv_label label_{};
};

}  // namespace output
