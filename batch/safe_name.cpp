#include "batch/safe_name.h"

#include "output/image_format.h"

namespace output {

namespace {

constexpr std::size_t longest_stem = 64;
constexpr std::size_t least_digits = 4;
// Keywords are often Chinese, and a name a seller can read matters more
// for one code than in a batch, whose names are numbered.
constexpr std::size_t longest_readable_stem = 40;

bool safe(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

}  // namespace

std::string safe_stem(std::string_view gid) {
  std::string out;
  bool replaced = false;  // the last byte of out stands for unsafe characters
  for (const char c : gid) {
    if (safe(c)) {
      out.push_back(c);
      replaced = false;
    } else if (!replaced) {
      out.push_back('_');
      replaced = true;
    }
  }
  if (replaced) out.pop_back();
  if (!out.empty() && out.front() == '_' && !gid.empty() && !safe(gid.front())) out.erase(0, 1);
  if (out.size() > longest_stem) out.resize(longest_stem);
  return out;
}

std::u32string readable_stem(std::u32string_view keyword, letter_test letter_or_digit) {
  std::u32string out;
  bool replaced = false;  // the last character of out stands for others
  for (const char32_t c : keyword) {
    if (letter_or_digit(c) || c == U'-' || c == U'_' || c == U'.') {
      out.push_back(c);
      replaced = false;
    } else if (!replaced && !out.empty()) {
      out.push_back(U'_');
      replaced = true;
    }
  }
  if (replaced) out.pop_back();
  // A leading dot hides the file on Unix.
  out.erase(0, out.find_first_not_of(U'.'));
  if (out.size() > longest_readable_stem) out.resize(longest_readable_stem);
  return out;
}

std::u32string code_file_stem(std::u32string_view keyword, std::string_view gid, letter_test letter_or_digit) {
  std::u32string stem = readable_stem(keyword, letter_or_digit);
  const std::string id = safe_stem(gid);  // ASCII only
  if (!stem.empty() && !id.empty()) stem += U'-';
  stem.append(id.begin(), id.end());
  // An ID alone may start with dots, which would hide the file on Unix.
  stem.erase(0, stem.find_first_not_of(U'.'));
  return stem;
}

std::string batch_file_name(std::size_t row, std::string_view gid, std::string_view extension) {
  std::string number = std::to_string(row);
  if (number.size() < least_digits) number.insert(0, least_digits - number.size(), '0');
  const std::string stem = safe_stem(gid);
  return stem.empty() ? number + std::string(extension) : number + "-" + stem + std::string(extension);
}

bool is_batch_file_name(std::string_view name) {
  if (!format_from_path(name)) return false;
  name = name.substr(0, name.rfind('.'));
  std::size_t digits = 0;
  while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
  if (digits < least_digits) return false;
  if (digits == name.size()) return true;
  const std::string_view stem = name.substr(digits + 1);
  if (name[digits] != '-' || stem.empty() || stem.size() > longest_stem) return false;
  for (const char c : stem) {
    if (!safe(c)) return false;
  }
  return true;
}

}  // namespace output
