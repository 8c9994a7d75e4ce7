#pragma once
// The standard streams, with errors that name them.

#include <string>
#include <string_view>

namespace cli {

// All bytes of standard input.
std::string read_standard_input();

// Writes all bytes to standard output.
void write_standard_output(std::string_view bytes);

}  // namespace cli
