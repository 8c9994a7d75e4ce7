#include "items/fault_tally.h"

namespace items {

void fault_tally::add(std::size_t row, std::string_view where, std::string_view fault, std::string_view kind) {
  if (kind.empty()) kind = fault;
  const auto found = by_kind_.find(std::string(kind));
  if (found != by_kind_.end()) {
    groups_[found->second].rows.add(row);
    return;
  }
  if (groups_.size() >= kinds_kept) {
    ++left_out_;
    return;
  }
  by_kind_.emplace(std::string(kind), groups_.size());
  group& g = groups_.emplace_back();
  g.kind = kind;
  g.first_where = where;
  g.first_fault = fault;
  g.rows.add(row);
}

}  // namespace items
