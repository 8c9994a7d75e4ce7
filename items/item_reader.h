#pragma once
// An item list, CSV or XLSX, read one row at a time with bounded memory.
//
//   items::item_reader list = items::item_reader::open_file(path, options);
//   for (const findings::finding& n : list.notices()) ...   // list_read_as_gb18030
//   while (std::optional<items::item_row> row = list.next()) {
//     if (!row->usable()) report(where(*row), *row->fault);
//     ...
//   }
//   list.unread_lines()   // lines lost to a quote never closed
//   list.notices()        // again: a repeated header found while reading
//
// Opening decides what the file is from its bytes, how its text is
// encoded, and which columns hold what; what cannot be read at all (an old
// .xls, an image, a header without a keyword column, a list past its
// bounds) throws items::error with what was found. A row that cannot be
// used still comes out, with its fault.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/column_choice.h"
#include "items/item_row.h"
#include "items/limits.h"

namespace items {

enum class encoding_choice { automatic, utf8, gb18030 };

struct read_options {
  encoding_choice encoding = encoding_choice::automatic;  // CSV only
  // Text only: ',', '\t' or ';' between the fields; '\0' finds it from the
  // first lines.
  char separator = '\0';
  std::string sheet;    // XLSX: a sheet by name; empty for the first
  std::string columns;  // a column choice such as "keyword=B,gid=D"; empty for none
  items::limits limits;
};

class item_reader {
 public:
  // name_in_messages defaults to the path.
  static item_reader open_file(const std::string& path, const read_options& options = {},
                               const std::string& name_in_messages = {});
  // The same over bytes in memory (tests, fuzzing, a list pasted in).
  static item_reader from_memory(std::string bytes, const std::string& name, const read_options& options = {});

  item_reader(item_reader&&) noexcept;
  item_reader& operator=(item_reader&&) noexcept;
  ~item_reader();

  // The next row, or nothing at the end. items::error when the list turns
  // out to pass a bound, or its file breaks, while it is read.
  std::optional<item_row> next();

  // The worksheets of a workbook, in order, by name; empty for CSV. Also
  // for a workbook whose sheet cannot be read as a list, so that a front
  // end can offer the others; empty when the file is no workbook.
  static std::vector<std::string> worksheets(const std::string& path);
  // The same for a file's bytes in memory (the browser's), named name.
  static std::vector<std::string> worksheets_in_memory(std::string bytes, const std::string& name);

  list_format format() const noexcept;
  // Things the user should hear once, such as list_read_as_gb18030. Most are
  // known when the list is opened; one is added while it is read (a header
  // repeated inside the list, skipped) and then grows with its lines.
  const std::vector<findings::finding>& notices() const noexcept;
  const column_choice& columns() const noexcept;
  // The number of rows next() will give, when known before reading them
  // (a CSV file; not a pipe, nor a workbook, whose sheet is read once).
  std::optional<std::uint64_t> row_count() const noexcept;
  // Non-empty lines that could not be read at all: swallowed by a quote
  // that is never closed. Known at the end.
  std::size_t unread_lines() const noexcept;

 private:
  struct state;
  explicit item_reader(std::unique_ptr<state> s);
  std::unique_ptr<state> s_;
};

}  // namespace items
