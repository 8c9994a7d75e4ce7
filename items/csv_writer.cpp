#include "items/csv_writer.h"

namespace items {

namespace {

bool needs_quotes(std::string_view field) noexcept {
  // A tab or a semicolon too, so that a reader finding the separator from
  // the text sees only the commas.
  return field.find_first_of(",\"\r\n\t;") != std::string_view::npos || field.starts_with(utf8_byte_order_mark);
}

void append_field(std::string& out, std::string_view field) {
  if (!needs_quotes(field)) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

template <typename Text>
void append_record(std::string& out, std::span<const Text> fields) {
  if (fields.size() == 1 && fields[0].empty()) {
    out += "\"\"\r\n";
    return;
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    append_field(out, fields[i]);
  }
  out += "\r\n";
}

}  // namespace

void append_csv_record(std::string& out, std::span<const std::string_view> fields) { append_record(out, fields); }
void append_csv_record(std::string& out, std::span<const std::string> fields) { append_record(out, fields); }

std::string csv_record(std::span<const std::string_view> fields) {
  std::string out;
  append_record(out, fields);
  return out;
}

std::string csv_record(std::span<const std::string> fields) {
  std::string out;
  append_record(out, fields);
  return out;
}

}  // namespace items
