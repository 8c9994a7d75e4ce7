#pragma once
// RFC 4180 records, read one at a time from a buffered file (or a text in
// memory), so a file of any length takes the same little memory: fields
// separated by commas, records by CR LF (LF or a lone CR are taken too), a
// field in double quotes may hold commas, line breaks and doubled quotes.
// A UTF-8 byte-order mark at the start is skipped; empty lines are skipped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace output {

struct csv_record {
  std::vector<std::string> fields;
  std::size_t line = 0;  // where the record starts, from 1
  // Not empty when the record breaks the format; its fields are then
  // whatever was read before the fault. Reading goes on with the next line.
  std::string fault;
};

class csv_reader {
 public:
  // No QR code holds this much: a longer record keeps only its start and
  // is marked faulty, so an unclosed quote cannot fill the memory.
  static constexpr std::size_t longest_record = 65536;
  static constexpr std::size_t most_fields = 1024;

  // Reads the file at path, a chunk at a time; error naming the file when
  // it cannot be opened or read, or is a folder.
  explicit csv_reader(const std::string& path, std::size_t chunk = 65536);
  // Reads a text in memory, which must outlive the reader.
  explicit csv_reader(std::string_view text);
  ~csv_reader();
  csv_reader(const csv_reader&) = delete;
  csv_reader& operator=(const csv_reader&) = delete;

  // The next record; nothing at the end of the input.
  std::optional<csv_record> next();

  // A regular file, which can be read again from its start.
  bool rereadable() const noexcept { return regular_; }

 private:
  bool fill();
  int peek() {
    if (pos_ == end_ && !fill()) return -1;
    return static_cast<unsigned char>(*pos_);
  }
  void advance() noexcept { ++pos_; }
  void skip_bom();
  bool at_line_end() { const int c = peek(); return c == '\n' || c == '\r'; }
  void skip_line_end();
  void skip_to_next_line();
  void read_record(csv_record& r);
  bool quoted(std::string& field, csv_record& r);
  void keep(std::string& field, int c);
  void add_field(csv_record& r, std::string&& field);

  std::string path_;  // empty for a text in memory
  int fd_ = -1;
  bool regular_ = false;
  std::vector<char> buffer_;
  const char* pos_ = nullptr;
  const char* end_ = nullptr;
  bool started_ = false;
  std::size_t line_ = 1;
  std::size_t record_bytes_ = 0;
  bool too_long_ = false;
};

}  // namespace output
