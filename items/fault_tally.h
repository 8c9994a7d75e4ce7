#pragma once
// The faults of a list's rows gathered by kind, so that a front end says
// each kind once with its rows ("rows 2-68: ... Excel shortened ...")
// instead of a line a row. A kind is a fault without the row's own values;
// a kind met once is told as the row's own fault.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "items/row_numbers.h"

namespace items {

class fault_tally {
 public:
  // Kinds kept; the rows of further kinds are only counted.
  static constexpr std::size_t kinds_kept = 1000;

  struct group {
    std::string kind;
    std::string first_where;  // "row 5 (line 7)"
    std::string first_fault;  // that row's own fault
    row_numbers rows;
  };

  // Rows come in rising order.
  void add(std::size_t row, std::string_view where, std::string_view fault, std::string_view kind);

  // In the order their first rows came.
  const std::vector<group>& groups() const noexcept { return groups_; }
  std::size_t rows_left_out() const noexcept { return left_out_; }

 private:
  std::vector<group> groups_;
  std::unordered_map<std::string, std::size_t> by_kind_;
  std::size_t left_out_ = 0;
};

}  // namespace items
