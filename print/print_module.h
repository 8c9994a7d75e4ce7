#pragma once
// The print module, quorvane-print.so: everything that needs cairo, Pango
// and fontconfig (PDF pages, label sheets, captions in any script). It is
// loaded the first time a PDF or a printed label is asked for, and never
// before, so a PNG run starts without those libraries. It is looked for
// beside the program (the build tree) and in the package's private folder
// (/usr/lib/<multiarch>/quorvane/ for /usr/bin/quorvane-cli).
//
// Drawing a label for a printer, as the window does:
//
//   const output::label_frame frame =
//       output::lay_out_label({0, 0, 50, 30}, caption.size(), options.quiet_zone, true);
//   const output::printed_label label =
//       output::make_printed_label(symbol.矩阵(), frame, caption, options);
//   const output::print_module& module = output::print_module::get();
//   module.draw(cairo_context, label);  // user unit the point, as on cairo's PDF/PS surfaces
//   // or pixels for a QPainter at the printer's resolution:
//   const output::label_raster r = module.render(label, 600);
//   QImage image(r.pixels.data(), r.width, r.height, r.stride, QImage::Format_ARGB32_Premultiplied);

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "findings/finding.h"
#include "print/print_abi.h"
#include "print/printed_label.h"

namespace output {

// cairo's ARGB32 pixels: premultiplied, one native-endian 32-bit word a
// pixel; transparent where the label draws nothing.
struct label_raster {
  int width = 0;
  int height = 0;
  int stride = 0;  // bytes a row
  std::vector<std::uint8_t> pixels;
  std::size_t unknown_glyphs = 0;  // caption characters drawn as boxes
};

class print_module {
 public:
  // Loads the module once for the process; error saying where it was
  // looked for when it is missing, cannot be loaded or is of another
  // version than the program.
  static const print_module& get();

  const qv_print_api& api() const noexcept { return *api_; }

  // Draws the label onto a cairo context whose user unit is the point;
  // returns the number of caption characters no installed font has (they
  // show as boxes). error when cairo fails.
  std::size_t draw(cairo_t* context, const printed_label& label) const;

  // The label alone in pixels at dpi (1 to largest_dpi), its top left at
  // the first pixel.
  label_raster render(const printed_label& label, int dpi) const;

 private:
  explicit print_module(const qv_print_api* api) noexcept : api_(api) {}
  const qv_print_api* api_;
};

// Where the module is looked for, in order.
std::vector<std::string> print_module_paths();
// The same for another of the package's private modules by its file name.
std::vector<std::string> private_module_paths(std::string_view name);

// Loads the private module of that name (looked for as above) and gives
// what its entry returns: a C API whose first member is its ABI version.
// error of kind missing, saying where it looked, when it is missing,
// cannot be loaded or is of another version.
const void* load_private_module(std::string_view name, const char* entry_name, std::uint32_t abi,
                                findings::kind missing);

// The module's file name.
inline constexpr const char* print_module_name = "quorvane-print.so";

// An error buffer for the module's functions.
struct module_message {
  char text[512] = {};
};

}  // namespace output
