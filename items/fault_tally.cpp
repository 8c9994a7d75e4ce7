#include "items/fault_tally.h"

namespace items {

namespace {

// The kind and the fields rows that fail alike share.
std::string key_of(const findings::finding& f) {
  std::string key(findings::name(f.what));
  for (const std::string* field : {&f.file, &f.part, &f.detail, &f.other}) {
    key += '\0';
    key += *field;
  }
  key += '\0' + std::to_string(f.limit) + '\0' + std::to_string(static_cast<std::uint32_t>(f.code_point));
  return key;
}

}  // namespace

findings::finding fault_tally::group::shared() const {
  findings::finding f = first;
  f.row = 0;
  f.line = 0;
  f.text.clear();
  f.count = 0;
  return f;
}

fault_tally::group* fault_tally::find(const std::string& key, const findings::finding& place) {
  const auto found = by_kind_.find(key);
  if (found != by_kind_.end()) {
    group& g = groups_[found->second];
    g.rows.add(place.row);
    return nullptr;
  }
  if (groups_.size() >= kinds_kept) {
    ++left_out_;
    return nullptr;
  }
  by_kind_.emplace(key, groups_.size());
  group& g = groups_.emplace_back();
  g.place = place;
  g.rows.add(place.row);
  return &g;
}

void fault_tally::add(const findings::finding& place, const findings::finding& fault) {
  if (group* g = find(key_of(fault), place)) g->first = fault;
}

void fault_tally::add(const findings::finding& place, const std::string& fault) {
  // No kind's name starts with \1, which keeps a text's key apart.
  if (group* g = find(std::string(1, '\1') + fault, place)) g->text = fault;
}

}  // namespace items
