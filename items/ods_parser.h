#pragma once
// The rows of an OpenDocument spreadsheet's content.xml as they come, table
// after table, parsed with the streaming parser: cells as a seller sees
// them (text of every paragraph, numbers by their stored value, as
// number_text writes them), repeated cells kept once with their count,
// empty rows only counted (LibreOffice repeats an empty row to the sheet's
// end), notes left out, errors of formulas marked.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "items/bounded_xml.h"
#include "items/chunk_source.h"
#include "items/raw_record.h"

namespace items {

// One row of a table that is not empty: its cells with text, each kept
// once however often it repeats across columns or down rows.
struct ods_row {
  struct run {
    std::size_t first = 0;  // column
    std::size_t count = 1;  // columns it repeats over
    std::string text;
    bool error_value = false;
  };
  std::vector<run> runs;
  std::size_t width = 0;      // columns up to the last with text
  std::size_t sheet_row = 0;  // of the first copy, from 1
  std::size_t repeats = 1;    // copies down the sheet

  // The first copy, with the columns keep names.
  raw_record record(const column_filter& keep) const;
};

// A run of cells with text into the columns of the record that keep names.
void add_cells(raw_record& record, std::size_t first, std::size_t count, std::string_view text, bool error_value,
               const column_filter& keep);

class ods_parser final : bounded_xml::handler {
 public:
  // The part of the archive that holds the cells of every table.
  static constexpr const char* part = "content.xml";

  // Whether the rows of the index'th table, named name, are wanted; the
  // cells of the others are skipped.
  using table_filter = std::function<bool(std::size_t index, const std::string& name)>;

  // name: the file, for messages. A row's text is kept only where keep()
  // gives its columns room, at most field_limit bytes and one more, which
  // tells a cell that is too long.
  ods_parser(chunk_source& content, table_filter wanted, std::size_t field_limit, const xml_bounds& bounds,
             std::string name);
  ods_parser(const ods_parser&) = delete;
  ods_parser& operator=(const ods_parser&) = delete;

  // Parses on to the next row of a wanted table, keeping the text the
  // filter (which must outlive the call) has room for; false at the end.
  bool next_row(const column_filter& keep);
  const ods_row& row() const noexcept { return row_; }
  // The table of the last row, from 0.
  std::size_t table() const noexcept { return names_.size() - 1; }
  // The rest of the current table is skipped, as an unwanted table is.
  void skip_table() noexcept { in_table_ = false; }

  // The names of the tables met so far; all of them once next_row() has
  // given false.
  const std::vector<std::string>& table_names() const noexcept { return names_; }

 private:
  void start(std::string_view element, const XML_Char** attributes) override;
  void end(std::string_view element) override;
  void text(std::string_view text) override;
  void start_cell(const XML_Char** attributes);
  void end_cell();
  void add_text(std::string_view text);

  table_filter wanted_;
  std::size_t field_limit_;
  bounded_xml xml_;
  const column_filter* keep_ = nullptr;
  std::vector<std::string> names_;

  bool in_table_ = false;      // a wanted table
  std::size_t sheet_row_ = 0;  // rows of the table before the current one
  ods_row row_;
  bool blank_ = true;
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
