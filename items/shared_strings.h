#pragma once
// A workbook's table of shared strings, which its cells refer to by
// number, read with a streaming parser into one block of text. Each string
// is kept up to a number of bytes, so that the table costs no more than
// its cells can use; and each costs a byte or two beside its text, so that
// a table of millions of empty strings (five bytes of XML each) holds a
// fifth of what it unpacks to.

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

  std::size_t size() const noexcept { return size_; }
  std::string_view at(std::size_t i) const noexcept;
  // What the parser handed out while reading the table.
  std::uint64_t parsed() const noexcept { return parsed_; }

  // What one string counts against the list's budget beside its text.
  static constexpr std::uint64_t string_cost = 64;

  // Appends a string to the table.
  void add(std::string_view text);

 private:
  static constexpr std::size_t mark_every = 64;
  // Each string after its length, seven bits a byte, low bits first.
  std::string pool_;
  // Where every 64th string starts; the pool stays within the list's
  // budget, far below 4 GB.
  std::vector<std::uint32_t> marks_;
  std::size_t size_ = 0;
  std::uint64_t parsed_ = 0;
};

}  // namespace items
