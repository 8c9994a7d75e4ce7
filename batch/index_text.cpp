#include "batch/index_text.h"

#include <array>

#include "items/csv_writer.h"

namespace output {

std::string index_header() {
  std::string text(items::utf8_byte_order_mark);
  const std::array<std::string_view, 8> names{"row", "file", "keyword", "gid", "level", "content", "version", "copies"};
  items::append_csv_record(text, names);
  return text;
}

void append_index_line(std::string& text, const index_record& r) {
  const std::string row = std::to_string(r.row);
  const std::string version = std::to_string(r.version);
  const std::string copies = std::to_string(r.copies);
  const std::array<std::string_view, 8> fields{row, r.file, r.keyword, r.gid, r.level, r.content, version, copies};
  items::append_csv_record(text, fields);
}

}  // namespace output
