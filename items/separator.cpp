#include "items/separator.h"

#include <array>
#include <cstddef>
#include <vector>

namespace items {

namespace {

constexpr std::size_t lines_looked_at = 20;

// The first lines as lines, quotes not looked at.
std::vector<std::string_view> first_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty() && lines.size() < lines_looked_at) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (!line.empty()) lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A line's fields, a quote taken as one only where it opens a field (an
// inch mark inside a field is text).
std::vector<std::string_view> fields_of(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at <= line.size()) {
    std::size_t end;
    if (at < line.size() && line[at] == '"') {
      end = at + 1;
      while (end < line.size() && !(line[end] == '"' && (end + 1 == line.size() || line[end + 1] == separator))) ++end;
      end = line.find(separator, std::min(end, line.size()));
    } else {
      end = line.find(separator, at);
    }
    if (end == std::string_view::npos) end = line.size();
    fields.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return fields;
}

bool digits(std::string_view field) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '"')) field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '"')) field.remove_suffix(1);
  if (field.empty()) return false;
  for (const char c : field)
    if (c < '0' || c > '9') return false;
  return true;
}

// Whether the separator gives a column of digits on every line but the
// first (a header, or an item itself).
bool gives_ids(const std::vector<std::string_view>& lines, char separator) {
  if (lines.empty()) return false;
  const std::size_t from = lines.size() > 1 ? 1 : 0;
  std::vector<std::vector<std::string_view>> split;
  for (std::size_t i = from; i < lines.size(); ++i) split.push_back(fields_of(lines[i], separator));
  for (std::size_t column = 1; column < split.front().size(); ++column) {
    bool all = true;
    for (const std::vector<std::string_view>& fields : split)
      all = all && column < fields.size() && digits(fields[column]);
    if (all) return true;
  }
  return false;
}

}  // namespace

separator_guess guess_separator(std::string_view text) {
  std::array<std::size_t, std::size(separators)> lines{};  // lines that hold each
  std::array<std::size_t, std::size(separators)> total{};
  std::array<bool, std::size(separators)> on_line{};
  std::size_t seen = 0;
  bool quoted = false;
  bool empty_line = true;
  std::size_t hidden_lines = 0;  // line breaks inside the open quote
  const auto end_line = [&] {
    if (!empty_line) ++seen;
    for (std::size_t i = 0; i < on_line.size(); ++i) {
      lines[i] += on_line[i] ? 1 : 0;
      on_line[i] = false;
    }
    empty_line = true;
  };
  // A quote opens a field only at its start: one inside a field is text
  // (an inch mark, 12"), and would otherwise hide the lines after it.
  bool field_start = true;
  bool just_closed = false;
  for (const char c : text) {
    if (seen == lines_looked_at) break;
    if (c == '"' && (quoted || field_start || just_closed)) {
      just_closed = quoted;
      quoted = !quoted;
      if (quoted) hidden_lines = 0;
      field_start = false;
      continue;
    }
    just_closed = false;
    if (quoted) {
      hidden_lines += c == '\n' ? 1 : 0;
      continue;
    }
    field_start = c == '\n' || c == '\r' || c == ',' || c == '\t' || c == ';';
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
  separator_guess guess;
  guess.separator = lines[best] == 0 ? ',' : separators[best];
  bool tie = false;
  for (std::size_t i = 0; i < std::size(separators); ++i)
    tie = tie || (i != best && lines[i] > 0 && lines[i] == lines[best]);
  const bool cut = quoted && hidden_lines > 0;
  if (!tie && !cut) return guess;

  // Settled by the item IDs: the one separator of those on the lines that
  // gives a column of digits.
  const std::vector<std::string_view> sample = first_lines(text);
  std::string candidates;
  for (const char s : separators) {
    for (const std::string_view line : sample) {
      if (line.find(s) != std::string_view::npos) {
        candidates += s;
        break;
      }
    }
  }
  std::string fitting;
  for (const char s : candidates)
    if (gives_ids(sample, s)) fitting += s;
  if (fitting.size() == 1) {
    guess.separator = fitting.front();
    return guess;
  }
  if (candidates.size() <= 1 && !tie) {
    // A quote hides lines, but one separator is all there is.
    if (!candidates.empty()) guess.separator = candidates.front();
    return guess;
  }
  guess.sure = false;
  guess.seen = candidates;
  return guess;
}

char find_separator(std::string_view text) { return guess_separator(text).separator; }

std::string_view separator_name(char separator) noexcept {
  switch (separator) {
    case '\t': return "tab";
    case ';': return "semicolon";
    default: return "comma";
  }
}

}  // namespace items
