#include "items/ods_sheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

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
  constexpr std::array<std::string_view, 8> errors{"#N/A", "#VALUE!", "#REF!", "#DIV/0!", "#NUM!", "#NAME?", "#NULL!",
                                                   "Err:"};
  return std::any_of(errors.begin(), errors.end(), [&](std::string_view e) { return text.starts_with(e); });
}

// 2^32 rows, or as many as a 32-bit build (the browser's) can count.
constexpr std::size_t most_rows =
    static_cast<std::size_t>(std::min<std::uint64_t>(std::uint64_t{1} << 32, std::numeric_limits<std::size_t>::max()));

}  // namespace

ods_sheet::ods_sheet(chunk_source& content, std::optional<std::size_t> table, std::size_t field_limit,
                     const xml_bounds& bounds, std::string name)
    : table_(table), field_limit_(field_limit), xml_(content, *this, bounds, std::move(name), part) {}

std::optional<raw_record> ods_sheet::next(const column_filter& keep) {
  keep_ = &keep;
  if (repeats_left_ > 0) {
    // A row repeated: the same cells again, a row further down.
    --repeats_left_;
    raw_record copy = row_;
    copy.source = ++sheet_row_;
    return copy;
  }
  while (!row_ready_) {
    if (!xml_.parse()) return std::nullopt;
  }
  row_ready_ = false;
  repeats_left_ = row_repeats_ - 1;
  row_.source = ++sheet_row_;
  return row_;
}

void ods_sheet::start(std::string_view element, const XML_Char** attributes) {
  if (element == "table") {
    const XML_Char* table_name = attribute(attributes, "name");
    names_.emplace_back(table_name ? table_name : "");
    in_table_ = table_ && *table_ + 1 == names_.size();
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
      add_text(std::string(std::min<std::size_t>(repeats(attribute(attributes, "c"), field_limit_ + 1),
                                                 field_limit_ + 1),
                           ' '));
    } else if (text_depth_ > 0 && element == "tab") {
      add_text("\t");
    } else if (text_depth_ > 0 && element == "line-break") {
      add_text("\n");
    }
    return;
  }
  if (element == "table-row") {
    row_ = raw_record{};
    row_repeats_ = repeats(attribute(attributes, "number-rows-repeated"), most_rows);
    column_ = 0;
  } else if (element == "table-cell" || element == "covered-table-cell") {
    start_cell(attributes);
  }
}

void ods_sheet::end(std::string_view element) {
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
    if (row_.blank) {
      // Empty rows are only counted, however often they repeat.
      sheet_row_ = std::min(most_rows, sheet_row_ + row_repeats_);
      return;
    }
    row_ready_ = true;
    xml_.pause();
  }
}

void ods_sheet::text(std::string_view text) {
  if (in_cell_ && note_depth_ == 0 && text_depth_ > 0) add_text(text);
}

void ods_sheet::add_text(std::string_view text) {
  // One byte past the limit tells a cell that is too long.
  const std::size_t room = field_limit_ + 1 - std::min(text_.size(), field_limit_ + 1);
  text_.append(text.substr(0, std::min(text.size(), room)));
}

void ods_sheet::start_cell(const XML_Char** attributes) {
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

void ods_sheet::end_cell() {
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
  row_.blank = false;
  row_.width = std::max(row_.width, column_);
  for (std::size_t c = first; c < column_; ++c) {
    const std::size_t cap = keep_ ? keep_->cap(c) : 0;
    if (cap == 0) continue;
    if (row_.fields.size() <= c) row_.fields.resize(c + 1);
    raw_field& field = row_.fields[c];
    field = raw_field{};
    keep_text(field, cap, text);
    field.error_value = error_value;
  }
}

}  // namespace items
