/*
 * Splits newline-separated values and comma-separated "role=column" choices, and names invisible
 * characters for the tables; joined builds on lines_of.
 */
#include "wording/values.h"

#include <cstdio>

namespace wording {

std::vector<std::string> lines_of(std::string_view values) {
  std::vector<std::string> out;
  // A trailing newline still yields a final empty entry: "a\n" gives {"a", ""}.
  if (values.empty()) return out;
  for (;;) {
    const std::size_t end = values.find('\n');
    out.emplace_back(values.substr(0, end));
    if (end == std::string_view::npos) return out;
    values.remove_prefix(end + 1);
  }
}

std::string joined(std::string_view values, std::string_view between) {
  std::string out;
  for (const std::string& v : lines_of(values)) {
    // Empty values add no separator while nothing is written yet: "\nb" joined with ", " gives
    // "b".
    if (!out.empty()) out += between;
    out += v;
  }
  return out;
}

std::string chosen_column(std::string_view choice, std::string_view role) {
  while (!choice.empty()) {
    const std::size_t comma = choice.find(',');
    const std::string_view entry = choice.substr(0, comma);
    const std::size_t equals = entry.find('=');
    // Entries without "=" are skipped, and the first entry for a role wins: "gid=B,gid=C" gives
    // "B".
    if (equals != std::string_view::npos && entry.substr(0, equals) == role)
      return std::string(entry.substr(equals + 1));
    if (comma == std::string_view::npos) break;
    choice.remove_prefix(comma + 1);
  }
  return {};
}

// With no "=", find gives npos and the whole choice is returned.
std::string_view first_role(std::string_view choice) { return choice.substr(0, choice.find('=')); }

std::string character_words(char32_t code, language in) {
  const bool chinese = in == language::chinese;
  const char* what = nullptr;
  switch (code) {
    case 0x09: what = chinese ? "制表符" : "a tab"; break;
    case 0x0A: what = chinese ? "换行符" : "a line feed"; break;
    case 0x0D: what = chinese ? "回车符" : "a carriage return"; break;
    case 0x7F: what = chinese ? "删除符 DEL" : "DEL"; break;
    case 0x200B: what = chinese ? "零宽空格" : "a zero-width space"; break;
    case 0xFEFF: what = chinese ? "字节顺序标记 BOM" : "a byte-order mark"; break;
    default: {
      // The named cases above take precedence, so U+0009 reads "a tab", not "a control character".
      const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
      const bool direction = code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
                             (code >= 0x2066 && code <= 0x2069);
      what = control     ? (chinese ? "控制字符" : "a control character")
             : direction ? (chinese ? "改变文字方向的字符" : "a direction-changing character")
                         : (chinese ? "看不见的字符" : "an invisible character");
    }
  }
  char number[16];
  // %04X pads to four hex digits, so 9 prints as U+0009; sixteen bytes fit "U+" and any eight
  // digits.
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
  // Chinese uses full-width parentheses with no space before them.
  return chinese ? std::string(number) + "（" + what + "）" : std::string(number) + " (" + what + ")";
}

}  // namespace wording
