#include "items/separator.h"

#include <array>
#include <cstddef>

namespace items {

namespace {

constexpr std::size_t lines_looked_at = 20;

}  // namespace

char find_separator(std::string_view text) noexcept {
  std::array<std::size_t, std::size(separators)> lines{};  // lines that hold each
  std::array<std::size_t, std::size(separators)> total{};
  std::array<bool, std::size(separators)> on_line{};
  std::size_t seen = 0;
  bool quoted = false;
  bool empty_line = true;
  const auto end_line = [&] {
    if (!empty_line) ++seen;
    for (std::size_t i = 0; i < on_line.size(); ++i) {
      lines[i] += on_line[i] ? 1 : 0;
      on_line[i] = false;
    }
    empty_line = true;
  };
  for (const char c : text) {
    if (seen == lines_looked_at) break;
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') {
      end_line();
      continue;
    }
    empty_line = false;
    for (std::size_t i = 0; i < std::size(separators); ++i) {
      if (c == separators[i]) {
        on_line[i] = true;
        ++total[i];
      }
    }
  }
  end_line();
  std::size_t best = 0;
  for (std::size_t i = 1; i < std::size(separators); ++i) {
    if (lines[i] > lines[best] || (lines[i] == lines[best] && total[i] > total[best])) best = i;
  }
  return lines[best] == 0 ? ',' : separators[best];
}

std::string_view separator_name(char separator) noexcept {
  switch (separator) {
    case '\t': return "tab";
    case ';': return "semicolon";
    default: return "comma";
  }
}

}  // namespace items
