#pragma once
// Bytes handed out a piece at a time, so that a reader never holds a
// whole file.

#include <string_view>

namespace items {

class chunk_source {
 public:
  virtual ~chunk_source() = default;
  // The next piece, valid until the next call; empty only at the end.
  virtual std::string_view next_chunk() = 0;
};

}  // namespace items
