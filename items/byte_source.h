#pragma once
// The bytes of an item list, from a file or from memory, read in pieces.
// A regular file or memory can be read again from the start (a first pass
// decides the encoding); a pipe cannot, and keeps only what was looked at
// ahead. Passing the input bound while reading throws items::error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/chunk_source.h"

namespace items {

class byte_source final : public chunk_source {
 public:
  // name is how messages call the file. Throws items::error when the file
  // cannot be opened, is a folder, or is larger than limit.
  static byte_source open_file(const std::string& path, const std::string& name, std::uint64_t limit);
  static byte_source from_memory(std::string bytes, const std::string& name, std::uint64_t limit);

  byte_source(byte_source&& other) noexcept;
  byte_source& operator=(byte_source&& other) noexcept;
  byte_source(const byte_source&) = delete;
  byte_source& operator=(const byte_source&) = delete;
  ~byte_source() override;

  std::string_view next_chunk() override;

  // Up to n bytes from the start, without consuming them; only before the
  // first next_chunk after opening or rewinding.
  std::string_view head(std::size_t n);

  // Drops n bytes of the head (a byte-order mark).
  void skip(std::size_t n);

  bool can_rewind() const noexcept { return rewindable_; }
  void rewind();

  // Bytes at an offset, for formats that are read by position (the
  // directory of an old Office file). Empty past the end or on a pipe.
  std::string read_at(std::uint64_t offset, std::size_t n) const;

  const std::string& name() const noexcept { return name_; }
  // The open file, or -1 for memory.
  int descriptor() const noexcept { return fd_; }
  // The bytes of a memory source.
  std::string_view memory() const noexcept { return memory_; }
  bool in_memory() const noexcept { return fd_ < 0; }

 private:
  byte_source() = default;
  void count(std::size_t n);

  int fd_ = -1;
  bool rewindable_ = true;
  std::string memory_;
  std::size_t memory_pos_ = 0;
  std::string head_;
  std::size_t head_pos_ = 0;
  bool head_open_ = true;  // head() may still read ahead
  std::vector<char> buffer_;
  std::uint64_t read_ = 0;
  std::uint64_t limit_ = 0;
  std::string name_;
};

}  // namespace items
