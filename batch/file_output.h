#pragma once
// A batch's output as one file a row, NNNN-<gid>.<ext> in the out-dir, each
// with its line in index.csv. The folder is taken (made, locked, cleared
// of an interrupted batch's temporary files) when the output is made if it
// exists, else at the first file. Files are written whole without waiting
// for the disk, and made durable together at the end.

#include <time.h>

#include <memory>

#include "containers/byte_array.h"
#include "batch/batch_folder.h"
#include "batch/batch_job.h"
#include "batch/batch_output.h"

namespace output {

class file_output : public batch_output {
 public:
  // error when the out-dir exists and cannot be taken.
  explicit file_output(const batch_settings& settings);

  void make(made_row& row) override;
  void put(made_row& row) override;
  void finish() override;

  std::size_t removed_temporaries() const noexcept override { return folder_ ? folder_->removed_temporaries() : 0; }
  std::size_t earlier_files() const noexcept override { return folder_ ? folder_->earlier_files() : 0; }

 private:
  void take_folder();

  const batch_settings& settings_;
  timespec started_;
  std::unique_ptr<batch_folder> folder_;
  std::size_t kept_ = 0;  // files in the folder and the index
  字节集 file_;           // the row's file, its room kept from row to row
};

}  // namespace output
