#include "items/sheet_parser.h"

#include "items/column_names.h"
#include "items/error.h"
#include "items/number_text.h"

namespace items {

namespace {

std::optional<std::size_t> whole_number(std::string_view s) noexcept {
  if (s.empty() || s.size() > 9) return std::nullopt;
  std::size_t n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return n;
}

// The column of a cell reference such as "B7".
std::optional<std::size_t> reference_column(std::string_view reference) noexcept {
  std::size_t letters = 0;
  while (letters < reference.size() && ((reference[letters] >= 'A' && reference[letters] <= 'Z') ||
                                        (reference[letters] >= 'a' && reference[letters] <= 'z')))
    ++letters;
  if (!whole_number(reference.substr(letters))) return std::nullopt;
  return column_index(reference.substr(0, letters));
}

}  // namespace

sheet_parser::sheet_parser(chunk_source& part, const shared_strings& strings, std::size_t field_limit,
                           const xml_bounds& bounds, std::string name, const std::string& part_name)
    : strings_(strings),
      field_limit_(field_limit),
      name_(name),
      xml_(part, *this, bounds, std::move(name), part_name) {}

std::optional<raw_record> sheet_parser::next(const column_filter& keep) {
  keep_ = &keep;
  row_ready_ = false;
  while (!row_ready_) {
    if (!xml_.parse()) return std::nullopt;
  }
  row_ready_ = false;
  return std::move(row_);
}

void sheet_parser::start(std::string_view element, const XML_Char** attributes) {
  if (in_cell_) {
    if (element == "v") in_value_ = true;
    if (element == "is") in_inline_ = true;
    if (in_inline_) inline_text_.start(element);
    return;
  }
  if (element == "row") start_row(attributes);
  if (element == "c") start_cell(attributes);
}

void sheet_parser::end(std::string_view element) {
  if (in_cell_) {
    if (element == "v") in_value_ = false;
    if (in_inline_) inline_text_.end(element);
    if (element == "is") in_inline_ = false;
    if (element == "c") end_cell();
    return;
  }
  if (element == "row") {
    row_ready_ = true;
    xml_.pause();
  }
}

void sheet_parser::text(std::string_view text) {
  if (!in_cell_ || !(in_value_ || (in_inline_ && inline_text_.collecting()))) return;
  // One byte past the limit tells a cell that is too long.
  const std::size_t room = field_limit_ + 1 - std::min(value_.size(), field_limit_ + 1);
  value_.append(text.substr(0, room));
}

void sheet_parser::start_row(const XML_Char** attributes) {
  row_ = raw_record{};
  const XML_Char* r = attribute(attributes, "r");
  const std::optional<std::size_t> number = r ? whole_number(r) : std::nullopt;
  last_row_ = number ? *number : last_row_ + 1;
  row_.source = last_row_;
  next_column_ = 0;
}

void sheet_parser::start_cell(const XML_Char** attributes) {
  in_cell_ = true;
  in_value_ = false;
  in_inline_ = false;
  inline_text_ = {};
  value_.clear();
  const XML_Char* r = attribute(attributes, "r");
  const std::optional<std::size_t> column = r ? reference_column(r) : std::nullopt;
  column_ = column ? *column : next_column_;
  cell_ = r ? r : column_letters(column_) + std::to_string(last_row_);
  const XML_Char* t = attribute(attributes, "t");
  type_ = t ? t : "n";
}

std::string sheet_parser::cell_text(bool& error_value) {
  if (type_ == "s") {
    const std::optional<std::size_t> index = whole_number(value_);
    if (!index && value_.empty()) return {};
    if (!index || *index >= strings_.size()) {
      xml_.fail(list_finding(findings::kind::workbook_missing_string, name_, cell_));
      return {};
    }
    return std::string(strings_.at(*index));
  }
  if (type_ == "b") {
    if (value_.empty()) return {};
    return value_ == "0" ? "FALSE" : "TRUE";
  }
  if (type_ == "e") {
    error_value = !value_.empty();
    return value_;
  }
  if (type_ == "inlineStr" || type_ == "str" || type_ == "d") return value_;
  return value_.empty() ? std::string() : number_text(value_);
}

void sheet_parser::end_cell() {
  in_cell_ = false;
  next_column_ = column_ + 1;
  bool error_value = false;
  const std::string text = cell_text(error_value);
  if (text.empty()) return;
  row_.blank = false;
  row_.width = std::max(row_.width, column_ + 1);
  const std::size_t cap = keep_ ? keep_->cap(column_) : 0;
  if (cap == 0) return;
  if (row_.fields.size() <= column_) row_.fields.resize(column_ + 1);
  raw_field& field = row_.fields[column_];
  field = raw_field{};
  keep_text(field, cap, text);
  field.error_value = error_value;
}

}  // namespace items
