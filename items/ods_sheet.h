#pragma once
// The tables of an OpenDocument spreadsheet (.ods, LibreOffice's own
// format), read from its content.xml a row at a time with the streaming
// parser, as the worksheets of an XLSX workbook are: cells as a seller
// sees them (text of every paragraph, numbers by their stored value, as
// number_text writes them), repeated cells and rows given as often as
// they repeat (empty ones only counted, as LibreOffice repeats an empty
// row to the sheet's end), notes left out, errors of formulas marked.
// content.xml is held to the same XML bounds as a workbook's parts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/bounded_xml.h"
#include "items/chunk_source.h"
#include "items/record_source.h"

namespace items {

class ods_sheet final : public record_source, bounded_xml::handler {
 public:
  // The part of the archive that holds the cells of every table.
  static constexpr const char* part = "content.xml";

  // The rows of the table'th table (from 0); with no table, none, which
  // reads the document through for table_names. name: the file, for
  // messages.
  ods_sheet(chunk_source& content, std::optional<std::size_t> table, std::size_t field_limit,
            const xml_bounds& bounds, std::string name);
  ods_sheet(const ods_sheet&) = delete;
  ods_sheet& operator=(const ods_sheet&) = delete;

  std::optional<raw_record> next(const column_filter& keep) override;

  // The names of the tables met so far; all of them once next() has
  // given nothing.
  const std::vector<std::string>& table_names() const noexcept { return names_; }

 private:
  void start(std::string_view element, const XML_Char** attributes) override;
  void end(std::string_view element) override;
  void text(std::string_view text) override;
  void start_cell(const XML_Char** attributes);
  void end_cell();
  void add_text(std::string_view text);

  std::optional<std::size_t> table_;
  std::size_t field_limit_;
  bounded_xml xml_;
  const column_filter* keep_ = nullptr;
  std::vector<std::string> names_;

  bool in_table_ = false;  // the table read
  std::size_t sheet_row_ = 0;  // rows of the table before the current one
  raw_record row_;
  std::size_t row_repeats_ = 1;
  std::size_t repeats_left_ = 0;  // copies of the last row still to give
  bool row_ready_ = false;
  std::size_t column_ = 0;
  bool in_cell_ = false;
  std::size_t cell_repeats_ = 1;
  std::string value_type_;
  std::string stored_value_;
  bool formula_ = false;
  std::size_t paragraphs_ = 0;
  int text_depth_ = 0;  // inside a paragraph
  int note_depth_ = 0;  // inside a note, whose text is no cell's
  std::string text_;
};

}  // namespace items
