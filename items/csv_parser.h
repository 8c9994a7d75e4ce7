#pragma once
// RFC 4180 records, read a record at a time from UTF-8 text in pieces:
// fields separated by commas (or another separator: tabs in Excel's
// "Unicode Text", semicolons where the comma is the decimal point), records by CR LF (LF or a lone CR are taken
// too), a field in double quotes may hold commas, line breaks and doubled
// quotes. A byte-order mark at the start is skipped; empty lines are
// skipped. A record that breaks the format carries a fault, and reading
// goes on with the next line; a quote that is never closed swallows the
// rest of the text, as RFC 4180 reads it, and the lines lost are counted.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/chunk_source.h"
#include "items/record_source.h"

namespace items {

class csv_parser final : public record_source {
 public:
  explicit csv_parser(chunk_source& in, char separator = ',') : in_(in), separator_(separator) {}
  std::optional<raw_record> next(const column_filter& keep) override;
  std::size_t unread_lines() const noexcept override { return unread_; }

 private:
  void start();
  bool refill();
  int peek() {
    if (pos_ < chunk_.size() || refill()) return static_cast<unsigned char>(chunk_[pos_]);
    return -1;
  }
  void skip_line_end();
  void skip_to_next_line();
  raw_record record(const column_filter& keep);
  bool unquoted(raw_field* field, std::size_t cap, raw_record& r);
  bool quoted(raw_field* field, std::size_t cap, raw_record& r);

  bool special(char c) const noexcept { return c == separator_ || c == '\n' || c == '\r' || c == '"'; }

  chunk_source& in_;
  char separator_;
  std::string_view chunk_;
  std::size_t pos_ = 0;
  std::string held_;  // the first bytes, when they came in pieces too small to see a mark
  bool started_ = false;
  bool ended_ = false;
  std::size_t line_ = 1;
  std::size_t unread_ = 0;
};

// Every record of a text, all of its fields kept whole: for tests, tools
// and fuzzing.
std::vector<raw_record> parse_csv(std::string_view text, char separator = ',');

}  // namespace items
