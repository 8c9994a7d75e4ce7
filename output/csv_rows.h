#pragma once
// The rows of a CSV file of keyword,gid[,level], with an optional header
// row keyword,gid[,level] (any case, spaces around allowed).

#include <string>

#include "output/csv_reader.h"
#include "output/row_source.h"

namespace output {

class csv_rows : public row_source {
 public:
  // error naming the file when it cannot be read.
  explicit csv_rows(const std::string& path);

  std::optional<batch_item> next() override;
  // Counted by reading a regular file once more; nothing for a pipe.
  std::optional<std::size_t> count() override;

 private:
  std::string path_;
  csv_reader reader_;
  bool first_ = true;
};

}  // namespace output
