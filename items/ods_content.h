#pragma once
// An OpenDocument spreadsheet's content.xml read once: the names of all its
// tables, every row of the tables that may be the one read, and the first
// rows of the others (enough to tell which has a header). The rows are
// kept in memory, compactly, up to a budget; past it none are, and a table
// is read again, a row at a time, by ods_sheet.

#include <cstddef>
#include <cstdint>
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

  // A table's rows as kept: each row's runs of cells follow the previous
  // row's, their text one after another.
  struct kept_run {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t length = 0;
    bool error_value = false;
  };
  struct kept_row {
    std::uint64_t sheet_row = 0;
    std::uint64_t repeats = 1;
    std::uint32_t width = 0;
    std::uint32_t runs = 0;
  };
  struct kept_table {
    bool whole = false;
    bool kept = false;  // whole, or its first rows
    std::vector<kept_row> rows;
    std::vector<kept_run> runs;
    std::string text;
  };

 private:
  std::vector<std::string> names_;
  std::vector<kept_table> tables_;  // empty once the budget is spent
};

}  // namespace items
