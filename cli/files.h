#pragma once
// The standard streams, with errors that name them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// All bytes of standard input; nothing as soon as more than most bytes
// have come, without reading the rest.
std::optional<std::string> read_standard_input(std::size_t most);

// Writes all bytes to standard output.
void write_standard_output(std::string_view bytes);

}  // namespace cli
