#pragma once
// A workbook's table of shared strings, which its cells refer to by
// number, read with a streaming parser into one block of text. Each string
// is kept up to a number of bytes, so that the table costs no more than
// its cells can use.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/chunk_source.h"

namespace items {

class shared_strings {
 public:
  shared_strings() = default;
  // items::error naming the workbook when the table is not valid XML.
  shared_strings(chunk_source& part, std::size_t keep, const std::string& workbook);

  std::size_t size() const noexcept { return ends_.size(); }
  std::string_view at(std::size_t i) const noexcept;

 private:
  std::string pool_;
  std::vector<std::uint64_t> ends_;
};

}  // namespace items
