#pragma once
// What the structural fuzz targets share: their input read as a program of
// steps (an opcode byte, operand bytes, texts to a NUL), and text made safe
// for an XML attribute or element.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

class step_program {
 public:
  explicit step_program(std::string_view input) : in_(input) {}
  bool done() const noexcept { return in_.empty(); }
  // The next byte; 0 past the end.
  std::uint8_t byte();
  // Up to most bytes, to the next NUL (which is used up).
  std::string_view text(std::size_t most);

 private:
  std::string_view in_;
};

// < & and " as entities.
std::string xml_escaped(std::string_view text);

}  // namespace fuzz
