#include "batch/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "output/error.h"

namespace output {

namespace {

// The process number the holder wrote into the lock file, as text; empty
// when there is none (yet).
std::string holder_of(int fd) {
  char text[24] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return {};
  std::string_view digits(text, static_cast<std::size_t>(n));
  while (!digits.empty() && digits.back() == '\n') digits.remove_suffix(1);
  for (const char c : digits) {
    if (c < '0' || c > '9') return {};
  }
  return std::string(digits);
}

}  // namespace

folder_lock::folder_lock(const std::string& folder) : path_(folder + "/" + file_name) {
  // A holder removes the file before it lets the lock go, so a lock taken
  // on a file that no longer has the name is no lock: try again.
  for (;;) {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd_ < 0) throw error(system_finding(findings::kind::folder_unlockable, folder, errno));
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      const int e = errno;
      const std::string holder = e == EWOULDBLOCK ? holder_of(fd_) : std::string();
      ::close(fd_);
      fd_ = -1;
      if (e != EWOULDBLOCK) throw error(system_finding(findings::kind::folder_unlockable, folder, e));
      throw error({.what = findings::kind::folder_busy, .file = folder, .text = holder});
    }
    struct stat held {
    }, named{};
    if (::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev)
      break;
    ::close(fd_);
    fd_ = -1;
  }
  removed_.emplace(path_);
  // The number only makes the refusal of another batch clearer; the lock
  // does not depend on it.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t ignored = ::pwrite(fd_, pid.data(), pid.size(), 0);
  }
}

folder_lock::~folder_lock() { release(); }

void folder_lock::release() noexcept {
  if (fd_ < 0) return;
  // A signal must not remove the file once it may be another batch's.
  const deferred_signals wait;
  removed_.reset();
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace output
