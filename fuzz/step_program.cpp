#include "step_program.h"

#include <algorithm>

namespace fuzz {

std::uint8_t step_program::byte() {
  if (in_.empty()) return 0;
  const auto b = static_cast<std::uint8_t>(in_[0]);
  in_.remove_prefix(1);
  return b;
}

std::string_view step_program::text(std::size_t most) {
  std::size_t n = 0;
  while (n < in_.size() && n < most && in_[n] != '\0') ++n;
  const std::string_view t = in_.substr(0, n);
  in_.remove_prefix(std::min(in_.size(), n + 1));
  return t;
}

std::string xml_escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '&')
      out += "&amp;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

}  // namespace fuzz
