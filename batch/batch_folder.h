#pragma once
// A batch's out-dir while the batch writes into it: made when missing,
// locked against a second batch, cleared of the temporary files that an
// interrupted batch left there, and each file landed with its line in
// index.csv. Files of an earlier batch are left alone, and counted.

#include <time.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "output/atomic_file.h"
#include "batch/batch_index.h"
#include "batch/folder_lock.h"

namespace output {

// Whether a file of this name is a temporary file that a batch makes (for
// one of its files or its index, or the folder's probe): what the clean-up
// of an interrupted batch removes.
bool is_batch_temporary(std::string_view name);

class batch_folder {
 public:
  // The time a batch starts, as the file system keeps times (to the tick of
  // its clock), to tell older files from the batch's own.
  static timespec now() noexcept;

  // Makes the folder when missing and checks that files can be made in it,
  // takes its lock, removes the tool's temporary files older than started
  // (the names the tool gives a batch's files and index only), and counts
  // the files that earlier batches made. error when any of it fails, or
  // another batch holds the folder.
  batch_folder(const std::string& folder, timespec started);

  // Writes the file whole under line.file, then its line into index.csv
  // (which this batch starts at its first file); signals that can be
  // caught wait until both are done. error when either cannot be written.
  void add(std::span<const std::uint8_t> bytes, const batch_index::record& line);

  // Makes what was written durable (see durable_folder::sync).
  void sync() const { durable_.sync(); }
  // Lets another batch have the folder.
  void release() noexcept { lock_.release(); }

  std::size_t removed_temporaries() const noexcept { return removed_; }
  // Files that an earlier batch made here and this one has not replaced.
  std::size_t earlier_files() const noexcept { return earlier_ - replaced_; }

 private:
  void sweep(timespec started);

  std::string folder_;
  folder_lock lock_;
  durable_folder durable_;
  std::unique_ptr<batch_index> index_;
  std::size_t removed_ = 0;
  std::size_t earlier_ = 0;
  std::size_t replaced_ = 0;
};

}  // namespace output
