#include "items/column_names.h"

#include <array>

#include "items/raw_record.h"

namespace items {

namespace {

struct role_names {
  column_role role;
  std::array<std::string_view, 6> names;  // normalised; empty entries unused
};

constexpr std::array<role_names, 4> table{{
    {column_role::keyword, {"keyword", "关键词", "搜索词", "关键字"}},
    {column_role::gid, {"gid", "id", "item id", "宝贝id", "商品id"}},
    {column_role::level, {"level", "容错等级", "级别"}},
    {column_role::caption, {"caption", "标题", "备注"}},
}};

// Spaces around a header cell, as UTF-8: ASCII white space, the
// ideographic space U+3000 and the no-break space U+00A0.
std::size_t space_at(std::string_view s, std::size_t i) noexcept {
  const char c = s[i];
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return 1;
  if (s.substr(i).starts_with("\xE3\x80\x80")) return 3;
  if (s.substr(i).starts_with("\xC2\xA0")) return 2;
  return 0;
}

std::size_t space_before(std::string_view s, std::size_t end) noexcept {
  if (end >= 1 && space_at(s, end - 1) == 1) return 1;
  if (end >= 2 && s.substr(end - 2, 2) == "\xC2\xA0") return 2;
  if (end >= 3 && s.substr(end - 3, 3) == "\xE3\x80\x80") return 3;
  return 0;
}

}  // namespace

std::string_view role_name(column_role role) noexcept {
  switch (role) {
    case column_role::keyword:
      return "keyword";
    case column_role::gid:
      return "item ID";
    case column_role::level:
      return "level";
    case column_role::caption:
      return "caption";
  }
  return "";
}

std::string role_header_names(column_role role) {
  std::string out;
  for (const role_names& r : table) {
    if (r.role != role) continue;
    std::size_t count = 0;
    while (count < r.names.size() && !r.names[count].empty()) ++count;
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) out += i + 1 == count ? " or " : ", ";
      out += r.names[i];
    }
  }
  return out;
}

std::string_view trimmed_header(std::string_view name) noexcept {
  std::size_t begin = 0;
  while (begin < name.size()) {
    const std::size_t n = space_at(name, begin);
    if (n == 0) break;
    begin += n;
  }
  std::size_t end = name.size();
  while (end > begin) {
    const std::size_t n = space_before(name, end);
    if (n == 0) break;
    end -= n;
  }
  return name.substr(begin, end - begin);
}

std::string normalised_header(std::string_view name) {
  std::string out(trimmed_header(name));
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::optional<column_role> role_of_header(std::string_view name) {
  const std::string n = normalised_header(name);
  if (n.empty()) return std::nullopt;
  for (const role_names& r : table) {
    for (const std::string_view known : r.names) {
      if (!known.empty() && known == n) return r.role;
    }
  }
  return std::nullopt;
}

std::string column_letters(std::size_t index) {
  std::string out;
  for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26) out.insert(out.begin(), static_cast<char>('A' + (n - 1) % 26));
  return out;
}

std::optional<std::size_t> column_index(std::string_view letters) noexcept {
  if (letters.empty() || letters.size() > 3) return std::nullopt;
  std::size_t n = 0;
  for (char c : letters) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return std::nullopt;
    n = n * 26 + static_cast<std::size_t>(c - 'A' + 1);
  }
  if (n > column_filter::max_columns) return std::nullopt;
  return n - 1;
}

}  // namespace items
