#include "items/column_names.h"

#include <vector>

#include "items/raw_record.h"

namespace items {

namespace {

// A header name and the column it marks. The tool's own names come first;
// shop back-ends' export names (Taobao/Tmall, JD, Pinduoduo, Douyin, 1688)
// next; a plain "ID" (often a row number) and "标题" (this tool's caption,
// but the keyword column of some exports) only when nothing better is
// there.
struct header_name {
  std::string_view name;  // normalised
  column_role role;
  header_rank rank;
};

constexpr header_name table[] = {
    {"keyword", column_role::keyword, header_rank::own},
    {"关键词", column_role::keyword, header_rank::own},
    {"搜索词", column_role::keyword, header_rank::own},
    {"关键字", column_role::keyword, header_rank::own},
    {"宝贝名称", column_role::keyword, header_rank::shop_export},
    {"商品名称", column_role::keyword, header_rank::shop_export},
    {"宝贝标题", column_role::keyword, header_rank::shop_export},
    {"商品标题", column_role::keyword, header_rank::shop_export},
    {"产品名称", column_role::keyword, header_rank::shop_export},
    {"产品标题", column_role::keyword, header_rank::shop_export},
    {"商品名", column_role::keyword, header_rank::shop_export},
    {"title", column_role::keyword, header_rank::shop_export},
    {"item_title", column_role::keyword, header_rank::shop_export},
    {"goods_name", column_role::keyword, header_rank::shop_export},
    {"product_name", column_role::keyword, header_rank::shop_export},
    {"标题", column_role::keyword, header_rank::fallback},
    {"gid", column_role::gid, header_rank::own},
    {"item id", column_role::gid, header_rank::own},
    {"宝贝id", column_role::gid, header_rank::own},
    {"商品id", column_role::gid, header_rank::own},
    {"商品编号", column_role::gid, header_rank::shop_export},
    {"宝贝编号", column_role::gid, header_rank::shop_export},
    {"产品id", column_role::gid, header_rank::shop_export},
    {"item_id", column_role::gid, header_rank::shop_export},
    {"itemid", column_role::gid, header_rank::shop_export},
    {"num_iid", column_role::gid, header_rank::shop_export},
    {"num_id", column_role::gid, header_rank::shop_export},  // 淘宝助理's CSV, "数字ID" under it
    {"数字id", column_role::gid, header_rank::shop_export},
    {"goods_id", column_role::gid, header_rank::shop_export},
    {"product_id", column_role::gid, header_rank::shop_export},
    {"offer_id", column_role::gid, header_rank::shop_export},
    {"offerid", column_role::gid, header_rank::shop_export},
    {"id", column_role::gid, header_rank::fallback},
    {"level", column_role::level, header_rank::own},
    {"容错等级", column_role::level, header_rank::own},
    {"级别", column_role::level, header_rank::own},
    {"caption", column_role::caption, header_rank::own},
    {"标题", column_role::caption, header_rank::own},
    {"备注", column_role::caption, header_rank::own},
    // How many labels of the row to print. Not 数量, qty or quantity: in
    // shop exports they are the stock, and would print hundreds of labels.
    {"copies", column_role::copies, header_rank::own},
    {"份数", column_role::copies, header_rank::own},
    {"张数", column_role::copies, header_rank::own},
    {"打印份数", column_role::copies, header_rank::own},
    {"标签数", column_role::copies, header_rank::own},
};

// Spaces around a header cell, as UTF-8: ASCII white space, the
// ideographic space U+3000 and the no-break space U+00A0; and before it a
// byte-order mark, which lists joined together carry inside.
std::size_t space_at(std::string_view s, std::size_t i) noexcept {
  const char c = s[i];
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return 1;
  if (s.substr(i).starts_with("\xEF\xBB\xBF")) return 3;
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
    case column_role::keyword: return "keyword";
    case column_role::gid: return "item ID";
    case column_role::level: return "level";
    case column_role::caption: return "caption";
    case column_role::copies: return "copies";
  }
  return "";
}

std::string_view choice_name(column_role role) noexcept {
  switch (role) {
    case column_role::keyword: return "keyword";
    case column_role::gid: return "gid";
    case column_role::level: return "level";
    case column_role::caption: return "caption";
    case column_role::copies: return "copies";
  }
  return "";
}

std::string role_header_names(column_role role) {
  std::vector<std::string_view> names;
  for (const header_name& h : table) {
    if (h.role == role && h.rank == header_rank::own) names.push_back(h.name);
  }
  std::string out;
  for (const std::string_view n : names) out += (out.empty() ? "" : "\n") + std::string(n);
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
  for (const header_name& h : table) {
    if (h.rank == header_rank::own && h.name == n) return h.role;
  }
  for (const header_name& h : table) {
    if (h.name == n) return h.role;
  }
  return std::nullopt;
}

std::optional<header_rank> rank_as(std::string_view name, column_role role) {
  const std::string n = normalised_header(name);
  if (n.empty()) return std::nullopt;
  for (const header_name& h : table) {
    if (h.role == role && h.name == n) return h.rank;
  }
  return std::nullopt;
}

bool is_known_header(std::string_view name) {
  for (const column_role role : all_roles) {
    if (rank_as(name, role)) return true;
  }
  return false;
}

std::string column_letters(std::size_t index) {
  std::string out;
  for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26)
    out.insert(out.begin(), static_cast<char>('A' + (n - 1) % 26));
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
