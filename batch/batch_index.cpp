#include "batch/batch_index.h"

#include <unistd.h>

#include <cerrno>

#include "output/atomic_file.h"
#include "output/error.h"

namespace output {

batch_index::batch_index(const std::string& folder) : path_(folder + "/" + file_name) {
  const std::string first = index_header();
  fd_ = start_file_atomically(path_, first);
  size_ = first.size();
}

batch_index::~batch_index() {
  if (fd_ >= 0) ::close(fd_);
}

void batch_index::add(const record& r) {
  line_.clear();
  append_index_line(line_, r);
  std::size_t done = 0;
  while (done < line_.size()) {
    const ssize_t n = ::write(fd_, line_.data() + done, line_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      // A line cut short (the disk full) is taken back, as far as it can be.
      if (done > 0) {
        [[maybe_unused]] const int ignored = ::ftruncate(fd_, static_cast<off_t>(size_));
      }
      throw error(system_finding(findings::kind::file_unwritable, path_, e));
    }
    done += static_cast<std::size_t>(n);
  }
  size_ += done;
}

}  // namespace output
