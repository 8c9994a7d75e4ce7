#pragma once
// A workbook's table of shared strings, which its cells refer to by
// number, read with a streaming parser into one block of text. Each string
// is kept up to a number of bytes, so that the table costs no more than
// its cells can use.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/bounded_xml.h"
#include "items/chunk_source.h"

namespace items {

class shared_strings {
 public:
  shared_strings() = default;
  // items::error naming the workbook when the table is not valid XML or
  // breaks a bound. part_name: its zip entry.
  shared_strings(chunk_source& part, std::size_t keep, const xml_bounds& bounds, const std::string& workbook,
                 const std::string& part_name);

  std::size_t size() const noexcept { return ends_.size(); }
  std::string_view at(std::size_t i) const noexcept;
  // What the parser handed out while reading the table.
  std::uint64_t parsed() const noexcept { return parsed_; }

 private:
  std::string pool_;
  // The pool stays within the list's budget, far below 4 GB: half the
  // memory of 64-bit ends for a table of many short strings.
  std::vector<std::uint32_t> ends_;
  std::uint64_t parsed_ = 0;
};

}  // namespace items
