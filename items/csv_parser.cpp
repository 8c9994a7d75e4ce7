#include "items/csv_parser.h"

#include <limits>

#include "items/byte_source.h"

namespace items {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool line_break(char c) noexcept { return c == '\n' || c == '\r'; }

findings::finding fault(findings::kind what) {
  findings::finding f;
  f.what = what;
  return f;
}

findings::finding unclosed_quote(std::size_t line, std::size_t lost) {
  findings::finding f = fault(findings::kind::row_quote_unclosed);
  f.line = line;
  f.count = lost;
  return f;
}

}  // namespace

void csv_parser::start() {
  started_ = true;
  std::string_view first = in_.next_chunk();
  if (!first.empty() && first.size() < byte_order_mark.size()) {
    held_.assign(first);
    while (held_.size() < byte_order_mark.size()) {
      const std::string_view more = in_.next_chunk();
      if (more.empty()) {
        ended_ = true;
        break;
      }
      held_.append(more);
    }
    first = held_;
  }
  if (first.empty()) ended_ = true;
  chunk_ = first;
  pos_ = chunk_.starts_with(byte_order_mark) ? byte_order_mark.size() : 0;
}

bool csv_parser::refill() {
  if (ended_) return false;
  chunk_ = in_.next_chunk();
  pos_ = 0;
  if (chunk_.empty()) ended_ = true;
  return !ended_;
}

std::optional<raw_record> csv_parser::next(const column_filter& keep) {
  if (!started_) start();
  for (;;) {
    const int c = peek();
    if (c < 0) return std::nullopt;
    if (c != '\n' && c != '\r') return record(keep);
    skip_line_end();  // an empty line
  }
}

void csv_parser::skip_line_end() {
  if (peek() == '\r') {
    ++pos_;
    if (peek() == '\n') ++pos_;
  } else {
    ++pos_;
  }
  ++line_;
}

// After a fault: drop the rest of the physical line.
void csv_parser::skip_to_next_line() {
  for (;;) {
    const int c = peek();
    if (c < 0) return;
    if (line_break(static_cast<char>(c))) {
      skip_line_end();
      return;
    }
    ++pos_;
  }
}

raw_record csv_parser::record(const column_filter& keep) {
  raw_record r;
  r.source = line_;
  for (std::size_t column = 0;; ++column) {
    const std::size_t cap = keep.cap(column);
    raw_field* field = nullptr;
    if (cap > 0) {
      r.fields.resize(column + 1);
      field = &r.fields[column];
    }
    r.width = column + 1;
    if (peek() == '"') {
      ++pos_;
      if (!quoted(field, cap, r)) return r;
    } else if (!unquoted(field, cap, r)) {
      return r;
    }
    const int c = peek();
    if (c < 0) return r;
    if (c == separator_) {
      ++pos_;
      continue;
    }
    skip_line_end();
    return r;
  }
}

// Reads to the end of an unquoted field; false when the record is broken.
bool csv_parser::unquoted(raw_field* field, std::size_t cap, raw_record& r) {
  for (;;) {
    if (pos_ >= chunk_.size() && !refill()) return true;
    const std::string_view rest = chunk_.substr(pos_);
    std::size_t n = 0;
    while (n < rest.size() && !special(rest[n])) ++n;
    if (n > 0) {
      r.blank = false;
      if (field) keep_text(*field, cap, rest.substr(0, n));
    }
    pos_ += n;
    if (n == rest.size()) continue;
    if (rest[n] == '"') {
      r.fault = fault(findings::kind::row_quote_inside_field);
      skip_to_next_line();
      return false;
    }
    return true;
  }
}

// Reads a quoted field after its opening quote; false when the record is
// broken.
bool csv_parser::quoted(raw_field* field, std::size_t cap, raw_record& r) {
  const std::size_t opened = line_;
  std::size_t lost = 0;  // non-empty lines after the opening one
  bool line_start = false;
  auto put = [&](std::string_view piece) {
    r.blank = false;
    if (line_start) {
      ++lost;
      line_start = false;
    }
    if (field) keep_text(*field, cap, piece);
  };
  for (;;) {
    if (pos_ >= chunk_.size() && !refill()) {
      unread_ += lost;
      r.fault = unclosed_quote(opened, lost);
      return false;
    }
    const std::string_view rest = chunk_.substr(pos_);
    std::size_t n = 0;
    while (n < rest.size() && rest[n] != '"' && !line_break(rest[n])) ++n;
    if (n > 0) put(rest.substr(0, n));
    pos_ += n;
    if (n == rest.size()) continue;
    const char c = rest[n];
    ++pos_;
    if (c == '"') {
      if (peek() == '"') {
        put("\"");
        ++pos_;
        continue;
      }
      const int after = peek();
      if (after >= 0 && after != separator_ && !line_break(static_cast<char>(after))) {
        r.fault = fault(findings::kind::row_text_after_quote);
        skip_to_next_line();
        return false;
      }
      return true;
    }
    r.blank = false;
    if (field) keep_text(*field, cap, std::string_view(&c, 1));
    if (c == '\n' || peek() != '\n') {
      ++line_;
      line_start = true;
    }
  }
}

std::vector<raw_record> parse_csv(std::string_view text, char separator) {
  constexpr auto all = std::numeric_limits<std::uint64_t>::max();
  byte_source bytes = byte_source::from_memory(std::string(text), "the text", all);
  csv_parser parser(bytes, separator);
  column_filter everything;
  everything.other_cap = std::numeric_limits<std::size_t>::max();
  std::vector<raw_record> out;
  while (std::optional<raw_record> r = parser.next(everything)) out.push_back(std::move(*r));
  return out;
}

}  // namespace items
