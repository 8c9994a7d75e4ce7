#include "items/column_map.h"

#include "items/error.h"

namespace items {

namespace {

std::string_view trimmed(std::string_view s) noexcept {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

column_map parse_column_map(std::string_view text) {
  column_map assigned;
  if (trimmed(text).empty()) return assigned;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view entry = trimmed(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos)
      throw error("the column choice \"" + std::string(entry) + "\" needs a column after \"=\", as in keyword=B,gid=D");
    const std::string_view role_text = trimmed(entry.substr(0, equals));
    const std::string_view column = trimmed(entry.substr(equals + 1));
    const std::optional<column_role> role = role_of_header(role_text);
    if (!role)
      throw error("\"" + std::string(role_text) +
                  "\" is not a column this tool reads; choose keyword, gid, level or caption");
    if (column.empty()) throw error("the column choice \"" + std::string(entry) + "\" names no column");
    for (const column_map_entry& e : assigned) {
      if (e.role == *role) throw error("the column choice names the " + std::string(role_name(*role)) + " column twice");
    }
    assigned.push_back({*role, std::string(column)});
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return assigned;
}

}  // namespace items
