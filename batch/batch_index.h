#pragma once
// index.csv: the files a batch made, one line each (row, file, keyword,
// gid, level, content, version), in UTF-8 with a byte-order mark so that
// Excel reads it. A line is appended as soon as its file has its name, so
// that however the batch ends (SIGKILL and a crash of the machine too) the
// index lists only files that are there, and at most the one file landing
// at that moment is missing from it. Rewriting the index at the end would
// keep the whole list in memory and be wrong after SIGKILL.

#include <cstdint>
#include <string>

#include "batch/index_text.h"

namespace output {

class batch_index {
 public:
  static constexpr const char* file_name = "index.csv";

  // Replaces the folder's index.csv, whole, with one that holds only the
  // header line; error when it cannot be written.
  explicit batch_index(const std::string& folder);
  ~batch_index();
  batch_index(const batch_index&) = delete;
  batch_index& operator=(const batch_index&) = delete;

  using record = index_record;

  // Appends the file's line in one write; error when it cannot be
  // written, and the index is then left with its earlier lines, whole.
  void add(const record& r);

 private:
  std::string path_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::string line_;  // its room kept from line to line
};

}  // namespace output
