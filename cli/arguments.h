#pragma once
// The command line, parsed and checked before any code is made. Texts are
// kept as the user gave them (UTF-8); they are converted where they enter
// the module.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "items/item_reader.h"
#include "output/error.h"
#include "output/image_format.h"
#include "output/image_options.h"
#include "print/label_layout.h"
#include "print/sheet_writer.h"
#include "address/request.h"
#include "cli/messages.h"

namespace cli {

struct arguments {
  enum class action { make, batch, calibrate, help, version };
  action what = action::make;

  std::optional<std::string> keyword;
  std::optional<std::string> gid;
  std::optional<主机地址> host;     // checked: a host, http://host or https://host
  bool escape = false;              // percent-encode keyword and ID
  std::optional<std::string> text;  // "-" reads standard input
  std::optional<std::string> level;
  // Size (in pixels, resolved from millimetres at the dpi), quiet zone,
  // colours and resolution.
  output::image_options image;
  std::optional<std::string> output;  // "-" writes the BMP to standard output
  bool no_color = false;
  bool info = false;
  bool verify = false;  // each code read back before it is written

  std::optional<std::string> batch;
  std::optional<std::string> out_dir;
  output::image_format format = output::image_format::png;
  // How the item list is read: encoding (CSV), worksheet (XLSX), columns.
  items::read_options list;

  // PDFs and label sheets (see print_options.h).
  std::optional<output::caption_choice> caption;
  std::optional<output::label_sheet_settings> sheet;  // its path is -o's
  // --copies: labels of each code (a row's copies column wins); 0 when not
  // given, which is one a row, or a page of one code.
  std::size_t copies = 0;
};

// A command line that cannot be carried out as written; exits with 2.
// what() is its words, in the language the tool speaks.
class usage_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  explicit usage_error(const findings::finding& found) : std::runtime_error(words(found)) {}
};

arguments parse_arguments(const std::vector<std::string_view>& args);

// Reads a value with the output library; what it refuses is named by the
// option it came with.
template <class F>
auto named(std::string_view option, F read) {
  try {
    return read();
  } catch (const output::option_error& e) {
    findings::finding named = e.found();
    named.part = std::string(option);
    throw usage_error(words(named));
  }
}

}  // namespace cli
