#pragma once
// What the item-list and command-line fuzz targets share: a broken
// property ends the run with what broke, and an input is cut into parts at
// a separator byte (parts stay mutable by libFuzzer, unlike lengths).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Prints the property and the detail and aborts, so that libFuzzer saves
// the input.
[[noreturn]] void violated(std::string_view property, std::string_view detail = {});

// The text cut at every separator; one part for a text without any.
std::vector<std::string_view> split(std::string_view text, char separator);

// Bytes as a C string literal would show them, cut after limit bytes.
std::string printable(std::string_view bytes, std::size_t limit = 200);

// The flag bytes at the front of an input, and the rest.
struct flagged_input {
  std::uint8_t a = 0, b = 0;
  std::string_view body;
};
flagged_input read_flags(const std::uint8_t* data, std::size_t size);

// The item-list targets' two kinds of input: bit 0 of the second flag
// byte set, records for a round trip; clear, a list as it is given.
void run_list_input(const std::uint8_t* data, std::size_t size, void (*records)(const flagged_input&),
                    void (*as_given)(const flagged_input&));

// The length of the UTF-8 character at the start of text (RFC 3629: no
// overlong forms, no surrogates, nothing past U+10FFFF), or 0 when it is
// not one. Written here apart from the library's checker, which it checks.
std::size_t utf8_character(std::string_view text) noexcept;
bool valid_utf8(std::string_view text) noexcept;

// Heap bytes in use, as AddressSanitizer's allocator counts them; 0 in a
// build without it, where the memory checks are left out.
std::size_t heap_in_use() noexcept;

}  // namespace fuzz
