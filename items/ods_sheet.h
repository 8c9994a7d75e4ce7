#pragma once
// One table of an OpenDocument spreadsheet (.ods, LibreOffice's own
// format), read from its content.xml a row at a time, as the worksheets of
// an XLSX workbook are: repeated rows given as often as they repeat.
// content.xml is held to the same XML bounds as a workbook's parts.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "items/bounded_xml.h"
#include "items/chunk_source.h"
#include "items/ods_parser.h"
#include "items/raw_record.h"
#include "items/record_source.h"

namespace items {

class ods_sheet final : public record_source {
 public:
  static constexpr const char* part = ods_parser::part;

  // The rows of the table'th table (from 0); with no table, none, which
  // reads the document through for table_names. name: the file, for
  // messages.
  ods_sheet(chunk_source& content, std::optional<std::size_t> table, std::size_t field_limit, const xml_bounds& bounds,
            std::string name);

  std::optional<raw_record> next(const column_filter& keep) override;

  // The names of the tables met so far; all of them once next() has
  // given nothing.
  const std::vector<std::string>& table_names() const noexcept { return parser_.table_names(); }

 private:
  ods_parser parser_;
  std::size_t repeats_left_ = 0;  // copies of the last row still to give
  std::size_t source_ = 0;        // the sheet row of the last given
};

}  // namespace items
