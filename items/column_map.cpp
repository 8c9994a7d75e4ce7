#include "items/column_map.h"

#include "items/error.h"

namespace items {

namespace {

std::string_view trimmed(std::string_view s) noexcept {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

[[noreturn]] void refuse(findings::kind what, std::string_view part) {
  throw error(list_finding(what, {}, std::string(part)));
}

}  // namespace

column_map parse_column_map(std::string_view text) {
  column_map assigned;
  if (trimmed(text).empty()) return assigned;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view entry =
        trimmed(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) refuse(findings::kind::column_choice_without_equals, entry);
    const std::string_view role_text = trimmed(entry.substr(0, equals));
    const std::string_view column = trimmed(entry.substr(equals + 1));
    const std::optional<column_role> role = role_of_header(role_text);
    if (!role) refuse(findings::kind::column_choice_unknown_role, role_text);
    if (column.empty()) refuse(findings::kind::column_choice_without_column, entry);
    for (const column_map_entry& e : assigned) {
      if (e.role == *role) refuse(findings::kind::column_choice_twice, choice_name(*role));
    }
    assigned.push_back({*role, std::string(column)});
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return assigned;
}

}  // namespace items
