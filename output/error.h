#pragma once
// What the output library refuses or cannot do, as exceptions a front end
// turns into its own messages: quorvane-cli exits with 1 for an error and
// with 2 for an option error; the window shows either in a box.

#include <stdexcept>
#include <string>
#include <string_view>

namespace output {

// A code or file that cannot be made: a size too small for the symbol, a
// file that cannot be read or written.
class error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An option value, or a combination of options, that cannot be used as
// given; nothing has been made when it is thrown.
class option_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "what: reason" for an errno value.
std::string system_message(std::string_view what, int error_number);

}  // namespace output
