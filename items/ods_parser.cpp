#include "items/ods_parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "items/expat_parser.h"
#include "items/number_text.h"

namespace items {

namespace {

// table:number-rows-repeated and the like: at least 1, at most limit.
std::size_t repeats(const XML_Char* text, std::size_t limit) noexcept {
  if (!text) return 1;
  std::size_t n = 0;
  for (const char* c = text; *c; ++c) {
    if (*c < '0' || *c > '9') return 1;
    n = std::min(limit, n * 10 + static_cast<std::size_t>(*c - '0'));
  }
  return std::max<std::size_t>(n, 1);
}

// Errors of formulas as LibreOffice and Excel show them.
bool error_text(std::string_view text) noexcept {
  constexpr std::array<std::string_view, 8> errors{"#N/A",  "#VALUE!", "#REF!",  "#DIV/0!",
                                                   "#NUM!", "#NAME?",  "#NULL!", "Err:"};
  return std::any_of(errors.begin(), errors.end(), [&](std::string_view e) { return text.starts_with(e); });
}

// 2^32 rows, or as many as a 32-bit build (the browser's) can count.
constexpr std::size_t most_rows =
    static_cast<std::size_t>(std::min<std::uint64_t>(std::uint64_t{1} << 32, std::numeric_limits<std::size_t>::max()));

}  // namespace

void add_cells(raw_record& record, std::size_t first, std::size_t count, std::string_view text, bool error_value,
               const column_filter& keep) {
  // A cell repeated across the sheet costs nothing past the columns kept.
  const std::size_t end = keep.other_cap == 0 ? std::min(first + count, keep.caps.size()) : first + count;
  for (std::size_t c = first; c < end; ++c) {
    const std::size_t cap = keep.cap(c);
    if (cap == 0) continue;
    if (record.fields.size() <= c) record.fields.resize(c + 1);
    raw_field& field = record.fields[c];
    field = raw_field{};
    keep_text(field, cap, text);
    field.error_value = error_value;
  }
}

raw_record ods_row::record(const column_filter& keep) const {
  raw_record r;
  r.source = sheet_row;
  r.width = width;
  r.blank = false;
  for (const run& cell : runs) add_cells(r, cell.first, cell.count, cell.text, cell.error_value, keep);
  return r;
}

ods_parser::ods_parser(chunk_source& content, table_filter wanted, std::size_t field_limit, const xml_bounds& bounds,
                       std::string name)
    : wanted_(std::move(wanted)), field_limit_(field_limit), xml_(content, *this, bounds, std::move(name), part) {}

bool ods_parser::next_row(const column_filter& keep) {
  keep_ = &keep;
  row_ready_ = false;
  while (!row_ready_) {
    if (!xml_.parse()) return false;
  }
  return true;
}

void ods_parser::start(std::string_view element, const XML_Char** attributes) {
  if (element == "table") {
    const XML_Char* table_name = attribute(attributes, "name");
    names_.emplace_back(table_name ? table_name : "");
    in_table_ = wanted_ && wanted_(names_.size() - 1, names_.back());
    sheet_row_ = 0;
    return;
  }
  if (!in_table_) return;
  if (in_cell_) {
    if (element == "annotation") ++note_depth_;
    if (note_depth_ > 0) return;
    if (element == "p" || element == "h") {
      if (paragraphs_++ > 0) add_text("\n");
      ++text_depth_;
    } else if (text_depth_ > 0 && element == "s") {
      add_text(std::string(repeats(attribute(attributes, "c"), field_limit_ + 1), ' '));
    } else if (text_depth_ > 0 && element == "tab") {
      add_text("\t");
    } else if (text_depth_ > 0 && element == "line-break") {
      add_text("\n");
    }
    return;
  }
  if (element == "table-row") {
    row_.runs.clear();
    row_.width = 0;
    row_.repeats = repeats(attribute(attributes, "number-rows-repeated"), most_rows);
    blank_ = true;
    column_ = 0;
  } else if (element == "table-cell" || element == "covered-table-cell") {
    start_cell(attributes);
  }
}

void ods_parser::end(std::string_view element) {
  if (element == "table") {
    in_table_ = false;
    return;
  }
  if (!in_table_) return;
  if (in_cell_) {
    if (element == "annotation") --note_depth_;
    if (note_depth_ > 0) return;
    if (element == "p" || element == "h") --text_depth_;
    if (element == "table-cell" || element == "covered-table-cell") end_cell();
    return;
  }
  if (element == "table-row") {
    if (blank_) {
      // Empty rows are only counted, however often they repeat.
      sheet_row_ = std::min(most_rows, sheet_row_ + row_.repeats);
      return;
    }
    row_.sheet_row = sheet_row_ + 1;
    sheet_row_ += row_.repeats;
    row_ready_ = true;
    xml_.pause();
  }
}

void ods_parser::text(std::string_view text) {
  if (in_cell_ && note_depth_ == 0 && text_depth_ > 0) add_text(text);
}

void ods_parser::add_text(std::string_view text) {
  // One byte past the limit tells a cell that is too long.
  const std::size_t room = field_limit_ + 1 - std::min(text_.size(), field_limit_ + 1);
  text_.append(text.substr(0, std::min(text.size(), room)));
}

void ods_parser::start_cell(const XML_Char** attributes) {
  in_cell_ = true;
  cell_repeats_ = repeats(attribute(attributes, "number-columns-repeated"), column_filter::max_columns);
  const XML_Char* type = attribute(attributes, "value-type");
  value_type_ = type ? type : "";
  const XML_Char* value = attribute(attributes, "value");
  const XML_Char* boolean = attribute(attributes, "boolean-value");
  stored_value_ = value ? value : boolean ? boolean : "";
  formula_ = attribute(attributes, "formula") != nullptr;
  paragraphs_ = 0;
  text_depth_ = 0;
  note_depth_ = 0;
  text_.clear();
}

void ods_parser::end_cell() {
  in_cell_ = false;
  const std::size_t first = column_;
  column_ = std::min(column_filter::max_columns, column_ + cell_repeats_);
  std::string text;
  bool error_value = false;
  if ((value_type_ == "float" || value_type_ == "percentage" || value_type_ == "currency") && !stored_value_.empty()) {
    text = number_text(stored_value_);
  } else if (value_type_ == "boolean" && !stored_value_.empty()) {
    text = stored_value_ == "true" ? "TRUE" : "FALSE";
  } else {
    text = std::move(text_);
    error_value = formula_ && value_type_.empty() && error_text(text);
  }
  if (text.empty()) return;
  blank_ = false;
  row_.width = std::max(row_.width, column_);
  // Only as much as the widest column it covers keeps, and one byte more
  // to tell a cell that is too long: columns nobody uses cost nothing.
  std::size_t widest = 0;
  for (std::size_t c = first; c < column_ && widest <= field_limit_; ++c) widest = std::max(widest, keep_->cap(c));
  if (widest == 0) return;
  if (text.size() > widest + 1) text.resize(widest + 1);
  row_.runs.push_back({first, column_ - first, std::move(text), error_value});
}

}  // namespace items
