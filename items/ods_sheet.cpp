#include "items/ods_sheet.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string_view>

#include "items/error.h"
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

constexpr std::size_t most_rows = std::size_t{1} << 32;

}  // namespace

ods_sheet::ods_sheet(chunk_source& content, std::optional<std::size_t> table, std::size_t field_limit, std::string name)
    : content_(content), table_(table), field_limit_(field_limit), name_(std::move(name)), parser_(make_expat_parser()) {
  XML_SetUserData(parser_.get(), this);
  XML_SetElementHandler(parser_.get(), on_start, on_end);
  XML_SetCharacterDataHandler(parser_.get(), on_text);
}

std::optional<raw_record> ods_sheet::next(const column_filter& keep) {
  keep_ = &keep;
  if (repeats_left_ > 0) {
    // A row repeated: the same cells again, a row further down.
    --repeats_left_;
    raw_record copy = row_;
    copy.source = ++sheet_row_;
    return copy;
  }
  for (;;) {
    XML_Status status = XML_STATUS_OK;
    if (suspended_) {
      suspended_ = false;
      status = XML_ResumeParser(parser_.get());
    } else if (finished_) {
      return std::nullopt;
    } else {
      const std::string_view piece = content_.next_chunk();
      finished_ = piece.empty();
      if (!finished_) {
        void* buffer = XML_GetBuffer(parser_.get(), static_cast<int>(piece.size()));
        if (!buffer) throw std::bad_alloc();
        std::memcpy(buffer, piece.data(), piece.size());
      }
      status = XML_ParseBuffer(parser_.get(), static_cast<int>(piece.size()), finished_);
    }
    if (status == XML_STATUS_ERROR)
      throw error(name_ + " is damaged: its content is not valid XML (" + expat_error(parser_.get()) + ")");
    if (status == XML_STATUS_SUSPENDED) suspended_ = true;
    if (row_ready_) {
      row_ready_ = false;
      repeats_left_ = row_repeats_ - 1;
      row_.source = ++sheet_row_;
      return row_;
    }
  }
}

void XMLCALL ods_sheet::on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& s = *static_cast<ods_sheet*>(data);
  const std::string_view element = local_name(name);
  if (element == "table") {
    const XML_Char* table_name = attribute(attributes, "name");
    s.names_.emplace_back(table_name ? table_name : "");
    s.in_table_ = s.table_ && *s.table_ + 1 == s.names_.size();
    return;
  }
  if (!s.in_table_) return;
  if (s.in_cell_) {
    if (element == "annotation") ++s.note_depth_;
    if (s.note_depth_ > 0) return;
    if (element == "p" || element == "h") {
      if (s.paragraphs_++ > 0) s.add_text("\n");
      ++s.text_depth_;
    } else if (s.text_depth_ > 0 && element == "s") {
      s.add_text(std::string(std::min<std::size_t>(repeats(attribute(attributes, "c"), s.field_limit_ + 1),
                                                   s.field_limit_ + 1),
                             ' '));
    } else if (s.text_depth_ > 0 && element == "tab") {
      s.add_text("\t");
    } else if (s.text_depth_ > 0 && element == "line-break") {
      s.add_text("\n");
    }
    return;
  }
  if (element == "table-row") {
    s.row_ = raw_record{};
    s.row_repeats_ = repeats(attribute(attributes, "number-rows-repeated"), most_rows);
    s.column_ = 0;
  } else if (element == "table-cell" || element == "covered-table-cell") {
    s.start_cell(attributes);
  }
}

void XMLCALL ods_sheet::on_end(void* data, const XML_Char* name) {
  auto& s = *static_cast<ods_sheet*>(data);
  const std::string_view element = local_name(name);
  if (element == "table") {
    s.in_table_ = false;
    return;
  }
  if (!s.in_table_) return;
  if (s.in_cell_) {
    if (element == "annotation") --s.note_depth_;
    if (s.note_depth_ > 0) return;
    if (element == "p" || element == "h") --s.text_depth_;
    if (element == "table-cell" || element == "covered-table-cell") s.end_cell();
    return;
  }
  if (element == "table-row") {
    if (s.row_.blank) {
      // Empty rows are only counted, however often they repeat.
      s.sheet_row_ = std::min(most_rows, s.sheet_row_ + s.row_repeats_);
      return;
    }
    s.row_ready_ = true;
    XML_StopParser(s.parser_.get(), XML_TRUE);
  }
}

void XMLCALL ods_sheet::on_text(void* data, const XML_Char* text, int length) {
  auto& s = *static_cast<ods_sheet*>(data);
  if (s.in_cell_ && s.note_depth_ == 0 && s.text_depth_ > 0)
    s.add_text(std::string_view(text, static_cast<std::size_t>(length)));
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
