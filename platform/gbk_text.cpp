#include "platform/text.h"

// The character set of the module's texts on the desktop: GBK.

namespace platform {

namespace {
constexpr unsigned char ideographic_space = 0xA1;
}

bool starts_double_byte(std::string_view text, std::size_t i) noexcept {
  const auto b = static_cast<unsigned char>(text[i]);
  return b >= 0x81 && b <= 0xFE && i + 1 < text.size();
}

std::string remove_spaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (starts_double_byte(text, i)) {
      const bool space = static_cast<unsigned char>(text[i]) == ideographic_space &&
                         static_cast<unsigned char>(text[i + 1]) == ideographic_space;
      if (!space) out.append(text.substr(i, 2));
      i += 2;
    } else {
      if (text[i] != ' ') out.push_back(text[i]);
      ++i;
    }
  }
  return out;
}

}  // namespace platform
