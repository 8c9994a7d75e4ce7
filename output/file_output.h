#pragma once
// A batch's output as one file a row, NNNN-<gid>.<ext> in the out-dir,
// which is made at the first file. Files are written whole without waiting
// for the disk, and made durable together at the end.

#include <memory>

#include "containers/byte_array.h"
#include "output/atomic_file.h"
#include "output/batch_job.h"
#include "output/batch_output.h"

namespace output {

class file_output : public batch_output {
 public:
  explicit file_output(const batch_settings& settings) : settings_(settings) {}

  void make(const code_request& request, const batch_item& item, row_result& result) override;
  void put(const batch_item& item, row_result& result) override;
  void finish() override;

 private:
  const batch_settings& settings_;
  std::unique_ptr<durable_folder> folder_;  // once the first file is made
  字节集 file_;  // the row's file, its room kept from row to row
};

}  // namespace output
