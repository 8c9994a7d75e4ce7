#pragma once
// What the output libraries refuse or cannot do, as findings a front end
// words in its own language: quorvane-cli exits with 1 for an error and
// with 2 for an option error; the window shows either in a box.

#include <string>

#include "findings/failure.h"

namespace output {

// A code or file that cannot be made: a size too small for the symbol, a
// file that cannot be read or written.
class error : public findings::failure {
 public:
  using findings::failure::failure;
};

// An option value, or a combination of options, that cannot be used as
// given; nothing has been made when it is thrown.
class option_error : public findings::failure {
 public:
  using findings::failure::failure;
};

// A finding about a file or folder, with the system's reason for an errno
// value.
findings::finding system_finding(findings::kind what, std::string file, int error_number);

// A finding of a kind and nothing else.
findings::finding bare(findings::kind what);

}  // namespace output
