#include "batch/batch_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "output/error.h"
#include "batch/safe_name.h"

namespace output {

namespace {

const std::string& prepared(const std::string& folder) {
  prepare_folder(folder);
  return folder;
}

bool before(const timespec& a, const timespec& b) noexcept {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

class folder_listing {
 public:
  explicit folder_listing(const std::string& folder) : dir_(::opendir(folder.c_str())) {
    if (!dir_) throw error(system_finding(findings::kind::folder_unreadable, folder, errno));
  }
  ~folder_listing() { ::closedir(dir_); }
  folder_listing(const folder_listing&) = delete;
  folder_listing& operator=(const folder_listing&) = delete;

  const dirent* next() noexcept { return ::readdir(dir_); }
  int fd() const noexcept { return ::dirfd(dir_); }

 private:
  DIR* dir_;
};

}  // namespace

bool is_batch_temporary(std::string_view name) {
  if (is_probe_name(name)) return true;
  const std::optional<std::string_view> target = temporary_target(name);
  return target && (is_batch_file_name(*target) || *target == batch_index::file_name);
}

timespec batch_folder::now() noexcept {
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &t);
  return t;
}

batch_folder::batch_folder(const std::string& folder, timespec started)
    : folder_(prepared(folder)), lock_(folder_), durable_(folder_) {
  sweep(started);
}

void batch_folder::sweep(timespec started) {
  folder_listing listing(folder_);
  while (const dirent* e = listing.next()) {
    const std::string_view name = e->d_name;
    const bool temporary = is_batch_temporary(name);
    if (!temporary && !is_batch_file_name(name)) continue;
    struct stat st {};
    if (::fstatat(listing.fd(), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (!temporary) {
      ++earlier_;
    } else if (before(st.st_mtim, started) && ::unlinkat(listing.fd(), e->d_name, 0) == 0) {
      ++removed_;
    }
  }
}

void batch_folder::add(std::span<const std::uint8_t> bytes, const batch_index::record& line) {
  if (!index_) index_ = std::make_unique<batch_index>(folder_);
  const std::string path = folder_ + "/" + std::string(line.file);
  struct stat st {};
  const bool replaces = ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  const deferred_signals wait;
  write_file_atomically(path, bytes, durability::deferred);
  if (replaces) ++replaced_;
  try {
    index_->add(line);
  } catch (const error& e) {
    ::unlink(path.c_str());
    findings::finding unlisted = e.found();
    unlisted.what = findings::kind::index_unwritable;
    unlisted.text = std::string(line.file);
    throw error(std::move(unlisted));
  }
}

}  // namespace output
