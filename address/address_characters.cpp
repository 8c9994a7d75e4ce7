#include "address/address_characters.h"

#include <algorithm>

#include "address/request.h"

namespace output {

namespace {

constexpr std::string_view order = "#&+% ";

std::size_t rank(const address_character& c) {
  return (c.field == item_field::keyword ? 0 : order.size()) + order.find(c.character);
}

void add_kinds(std::vector<address_character>& out, std::string_view text, item_field field) {
  bool seen[order.size()] = {};
  for (const 改变地址的字符& c : 查找改变地址的字符(text, true)) seen[order.find(c.字符)] = true;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (seen[i]) out.push_back({order[i], field});
  }
}

}  // namespace

std::vector<address_character> address_characters(std::string_view keyword, std::string_view gid) {
  std::vector<address_character> out;
  add_kinds(out, keyword, item_field::keyword);
  add_kinds(out, gid, item_field::gid);
  return out;
}

void address_character_tally::add(std::size_t row, const std::vector<address_character>& found) {
  for (const address_character& c : found) {
    auto it = std::find_if(kinds_.begin(), kinds_.end(), [&](const kind& k) { return k.what == c; });
    if (it == kinds_.end()) {
      kinds_.push_back({c, 0, {}});
      it = kinds_.end() - 1;
    }
    ++it->rows;
    if (it->first_rows.size() < rows_kept) it->first_rows.push_back(row);
  }
}

std::vector<address_character_tally::kind> address_character_tally::kinds() const {
  std::vector<kind> sorted = kinds_;
  std::sort(sorted.begin(), sorted.end(), [](const kind& a, const kind& b) { return rank(a.what) < rank(b.what); });
  return sorted;
}

}  // namespace output
