#pragma once
// index.csv's text: its header line and a file's line, in UTF-8 with the
// byte-order mark Excel needs. The desktop's batch writes it into the
// folder (batch_index.h); the browser edition into its ZIP.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace output {

// One file of a batch, as its line says it.
struct index_record {
  std::size_t row;
  std::string_view file;     // its name in the folder
  std::string_view keyword;  // UTF-8, as in the list
  std::string_view gid;
  std::string_view level;    // the level the code was made at
  std::string_view content;  // the text the code holds, UTF-8
  std::int32_t version;
  std::size_t copies = 1;  // labels to print of it
};

// The header line, after the byte-order mark.
std::string index_header();

// Appends the record's line to text.
void append_index_line(std::string& text, const index_record& r);

}  // namespace output
