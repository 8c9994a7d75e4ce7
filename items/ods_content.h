#pragma once
// An OpenDocument spreadsheet's content.xml read once: the names of all its
// tables, every row of the tables that may be the one read, and the first
// rows of the others (enough to tell which has a header). The rows are
// kept in memory up to a budget; past it none are, and a table is read
// again, a row at a time, by ods_sheet.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "items/bounded_xml.h"
#include "items/chunk_source.h"
#include "items/ods_parser.h"
#include "items/record_source.h"

namespace items {

class ods_content {
 public:
  // whole: the tables all of whose rows are kept; first_rows: the rows
  // kept of the others; budget: the bytes all kept rows may take. name:
  // the file, for messages.
  ods_content(chunk_source& content, const ods_parser::table_filter& whole, std::size_t first_rows,
              std::size_t field_limit, const xml_bounds& bounds, std::string name, std::size_t budget);

  const std::vector<std::string>& table_names() const noexcept { return names_; }

  // The rows kept of the table'th table, read from memory (valid while
  // this lives); null when they were not kept, or when whole and not all of
  // them were.
  std::unique_ptr<record_source> rows(std::size_t table, bool whole) const;

 private:
  struct kept_table {
    bool whole = false;
    bool kept = false;  // whole, or its first rows
    std::vector<ods_row> rows;
  };
  std::vector<std::string> names_;
  std::vector<kept_table> tables_;  // empty once the budget is spent
};

}  // namespace items
