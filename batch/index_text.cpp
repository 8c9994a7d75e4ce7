#include "batch/index_text.h"

#include <array>

#include "items/csv_writer.h"

namespace output {

std::string index_header() {
  std::string text(items::utf8_byte_order_mark);
  const std::array<std::string_view, 7> names{"row", "file", "keyword", "gid", "level", "content", "version"};
  items::append_csv_record(text, names);
  return text;
}

void append_index_line(std::string& text, const index_record& r) {
  const std::string row = std::to_string(r.row);
  const std::string version = std::to_string(r.version);
  const std::array<std::string_view, 7> fields{row, r.file, r.keyword, r.gid, r.level, r.content, version};
  items::append_csv_record(text, fields);
}

}  // namespace output
