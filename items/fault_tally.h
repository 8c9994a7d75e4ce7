#pragma once
// The faults of a list's rows gathered by kind, so that a front end says
// each kind once with its rows ("rows 2-68: ... Excel shortened ...")
// instead of a line a row. Rows fail alike when their faults are of one
// kind with the same fields, but for what differs from row to row (the
// row, the line, the cell's text, a count); a kind met once is told as
// the row's own fault.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "findings/finding.h"
#include "items/row_numbers.h"

namespace items {

class fault_tally {
 public:
  // Kinds kept; the rows of further kinds are only counted.
  static constexpr std::size_t kinds_kept = 1000;

  struct group {
    findings::finding place;  // where its first row is (items::where)
    findings::finding first;  // that row's own fault
    // A fault a library gives as text rather than as a finding: the rows
    // fail alike when their texts are the same.
    std::string text;
    row_numbers rows;

    // The fault said of all its rows: the first without the values that
    // are that row's own.
    findings::finding shared() const;
  };

  // Rows come in rising order.
  void add(const findings::finding& place, const findings::finding& fault);
  void add(const findings::finding& place, const std::string& fault);

  // In the order their first rows came.
  const std::vector<group>& groups() const noexcept { return groups_; }
  std::size_t rows_left_out() const noexcept { return left_out_; }

 private:
  group* find(const std::string& key, const findings::finding& place);

  std::vector<group> groups_;
  std::unordered_map<std::string, std::size_t> by_kind_;
  std::size_t left_out_ = 0;
};

}  // namespace items
