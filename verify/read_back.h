#pragma once
// Every code read back before it leaves: drawn as it will be seen (a
// picture at its own pixels, a printed label at the printer's resolution)
// and read by a real QR reader, zxing-cpp, which must find it holding its
// own text. The reader lives in the verify module, quorvane-verify.so,
// loaded the first time a code is read back and never before.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "findings/finding.h"
#include "output/image_options.h"
#include "output/placed_symbol.h"
#include "print/printed_label.h"

namespace output {

// A printed code is read back at the printer's resolution, or at this one
// (an office printer's) when it is not known.
inline constexpr int read_back_dpi = 300;

// The dpi a printed code is read back at for the options.
int read_back_dpi_for(const image_options& options) noexcept;

// An 8-bit grey picture, 0 black .. 255 white.
struct grey_picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// The picture as it will be seen, in the grey of its colours: a picture of
// a physical size as a printer prints it at picture_dpi (its pixels
// averaged onto the printer's dots, as a driver scales an image), any other
// as the writers draw it.
grey_picture grey_of(const placed_symbol& picture, const image_options& options);
// The resolution that is: read_back_dpi_for, or the picture's own.
int picture_dpi(const image_options& options) noexcept;

// The label as the printer gets it at dpi, on white.
grey_picture grey_of(const printed_label& label, int dpi);

class code_reader {
 public:
  // Loads the verify module once for the process; error saying where it
  // was looked for when it is missing or of another version.
  static const code_reader& get();

  // The codes found, each as its bytes and its text (UTF-8); error when
  // the reader fails.
  std::vector<std::pair<std::string, std::string>> read(const grey_picture& picture) const;

 private:
  struct api_holder;
  explicit code_reader(const void* api) noexcept : api_(api) {}
  const void* api_;
};

// Nothing when the picture reads back to one code holding content (its
// bytes, as encoded; content_utf8 the same as text), else why not, read at
// dpi (a finding of kind code_not_read_back).
std::optional<findings::finding> read_back(const grey_picture& picture, int dpi, std::string_view content,
                                           std::string_view content_utf8);

// The module's file name.
inline constexpr const char* verify_module_name = "quorvane-verify.so";

}  // namespace output
