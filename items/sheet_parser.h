#pragma once
// The rows of a worksheet, read a row at a time with a streaming parser
// that stops after each row, so a large sheet is never held whole and the
// columns kept can change from one row to the next. Cells are read as a
// seller sees them: shared and inline strings (without phonetic guides),
// numbers as number_text writes them, booleans as TRUE and FALSE, errors
// such as #N/A marked, a formula's last value. A merged cell's value is in
// its first cell only, so a merged header is read once.

#include <cstddef>
#include <optional>
#include <string>

#include "items/bounded_xml.h"
#include "items/chunk_source.h"
#include "items/record_source.h"
#include "items/shared_strings.h"

namespace items {

class sheet_parser final : public record_source, bounded_xml::handler {
 public:
  // field_limit: a cell longer than this is marked too long, not kept
  // whole. name: the workbook and part_name its zip entry, for messages.
  sheet_parser(chunk_source& part, const shared_strings& strings, std::size_t field_limit, const xml_bounds& bounds,
               std::string name, const std::string& part_name);
  sheet_parser(const sheet_parser&) = delete;
  sheet_parser& operator=(const sheet_parser&) = delete;

  std::optional<raw_record> next(const column_filter& keep) override;

 private:
  void start(std::string_view element, const XML_Char** attributes) override;
  void end(std::string_view element) override;
  void text(std::string_view text) override;
  void start_row(const XML_Char** attributes);
  void start_cell(const XML_Char** attributes);
  void end_cell();
  std::string cell_text(bool& error_value);

  const shared_strings& strings_;
  std::size_t field_limit_;
  std::string name_;
  bounded_xml xml_;
  const column_filter* keep_ = nullptr;
  bool row_ready_ = false;
  raw_record row_;
  std::size_t last_row_ = 0;
  std::size_t next_column_ = 0;
  bool in_cell_ = false;
  bool in_value_ = false;
  bool in_inline_ = false;
  string_item_text inline_text_;
  std::size_t column_ = 0;
  std::string type_;
  std::string value_;
  std::string cell_;  // for messages: "B7"
};

}  // namespace items
