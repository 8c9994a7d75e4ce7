#include "reference/character_split.h"

#include <cstddef>

#include "platform/event_pump.h"

std::vector<std::string> 分割字符(std::string_view 文本) {
  // First pass: the byte values, with the events pumped once a byte.
  std::vector<unsigned char> 值(文本.size());
  for (std::size_t i = 0; i < 文本.size(); ++i) {
    platform::pump_events();
    值[i] = static_cast<unsigned char>(文本[i]);
  }
  // Second pass: a byte above 122 (not DEL) starts a two-byte character,
  // one byte when it is the last; the events pumped once a character.
  std::vector<std::string> 字符;
  for (std::size_t j = 0; j < 值.size();) {
    platform::pump_events();
    const std::size_t n = 值[j] > 122 && 值[j] != 127 && j + 1 < 值.size() ? 2 : 1;
    字符.emplace_back(文本.substr(j, n));
    j += n;
  }
  return 字符;
}
