#pragma once
// Which column holds what: from the header row's names, from a column
// choice, or, with no header row, keyword, gid and level by position.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "findings/finding.h"
#include "items/column_names.h"
#include "items/column_map.h"
#include "items/raw_record.h"

namespace items {

struct column_choice {
  std::optional<std::size_t> keyword;
  std::optional<std::size_t> gid;
  std::optional<std::size_t> level;
  std::optional<std::size_t> caption;
  std::optional<std::size_t> copies;
  bool has_header = false;
  // Without a header and without a choice: a row is keyword,gid or
  // keyword,gid,level, and any other number of fields is a fault.
  bool by_position = false;
  std::vector<std::string> header;  // the header row's cells by column
  // The keyword or item ID column was told by a shop export's name
  // ("宝贝名称") rather than the tool's own: worth saying which was taken.
  bool shop_export = false;

  std::optional<std::size_t> of(column_role role) const noexcept;
  // The column's header name; empty without one.
  std::string header_name(std::size_t column) const;
  // A finding about a cell of the column: part its letters, other its
  // header name.
  findings::finding in_column(findings::kind what, std::size_t column) const;
  void name_column(findings::finding& about, std::size_t column) const;
  // "keyword: A (关键词), item ID: B (宝贝ID), level: D (容错等级)"; for the
  // tests and the fuzzers' reports.
  std::string describe() const;
};

// Whether a first row is a header: it has a known header name, a cell
// named by the choice, or (with a choice by letters) an item ID cell
// without a digit.
bool is_header_row(const raw_record& first, const column_map& assigned);

// Whether a row under the header names its keyword and item ID columns
// again in other words (淘宝助理 puts 宝贝名称 and 数字ID under title and
// num_id): a second header, no item.
bool is_second_header(const raw_record& r, const column_choice& c);

// Decides the columns from the first row (nothing for an empty list).
// items::column_error when a header names no keyword or no item ID column;
// items::error when it names one twice, or the choice names a column that
// is not there.
column_choice choose_columns(const raw_record* first, const column_map& assigned);

}  // namespace items
