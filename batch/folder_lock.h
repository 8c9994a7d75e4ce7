#pragma once
// One batch a folder at a time: an exclusive flock on a lock file in the
// folder. The kernel releases it when the process ends, however it ends, so
// a killed batch never leaves the folder locked.

#include <optional>
#include <string>

#include "output/atomic_file.h"

namespace output {

class folder_lock {
 public:
  static constexpr const char* file_name = ".quorvane-batch.lock";

  // Takes the lock, without waiting. error when another process holds it
  // (naming that process when it can) or the lock cannot be taken.
  explicit folder_lock(const std::string& folder);
  ~folder_lock();
  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;

  // Removes the lock file and lets the lock go; done by the destructor
  // too, and by a signal that ends the program (see
  // remove_temporary_files_on_signals).
  void release() noexcept;

 private:
  std::string path_;
  int fd_ = -1;
  std::optional<removed_on_signals> removed_;
};

}  // namespace output
