#include "output/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "output/error.h"

namespace output {

namespace {

// The temporary file being written, for the signal handler. Only a plain
// buffer and a flag can be used safely from there.
std::array<char, 4096> pending_path{};
volatile std::sig_atomic_t pending = 0;
// The file of a removed_on_signals.
std::array<char, 4096> other_path{};
volatile std::sig_atomic_t other = 0;

extern "C" void remove_pending_and_die(int signal_number) {
  if (pending != 0) ::unlink(pending_path.data());
  if (other != 0) ::unlink(other_path.data());
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporary name adds a dot and a suffix to the target's name; a target
// whose name is already near the file system's limit must still be written,
// so only the start of its name goes into the temporary one.
constexpr std::size_t longest_temporary_stem = 100;

// The mode a new file gets; the umask can only be read by setting it, so
// it is read once.
mode_t file_mode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

constexpr std::string_view temporary_mark = ".tmp-";
constexpr std::string_view probe_start = ".quorvane-probe-";
constexpr std::size_t random_letters = 6;  // mkstemp's XXXXXX

// mkstemp's six letters and digits at the end of name.
bool ends_in_random_letters(std::string_view name) {
  if (name.size() < random_letters) return false;
  for (const char c : name.substr(name.size() - random_letters)) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Where a chain of symbolic links starting at path ends: path itself when
// it is no link. The end need not exist (a dangling link).
std::string link_end(const std::string& path) {
  // As the kernel counts hops before it gives up with ELOOP.
  constexpr int most_hops = 40;
  std::string at = path;
  for (int hop = 0; hop < most_hops; ++hop) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::array<char, 4096> to{};
    const ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
    if (n < 0 || static_cast<std::size_t>(n) == to.size()) return at;
    const std::string target(to.data(), static_cast<std::size_t>(n));
    at = target.starts_with('/') ? target : folder_of(at) + "/" + target;
  }
  throw error(system_finding(findings::kind::file_unwritable, path, ELOOP));
}

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// A temporary file beside the target, removed again unless kept.
class temporary_file {
 public:
  explicit temporary_file(const std::string& beside) {
    const std::string pattern = folder_of(beside) + "/" + temporary_name(name_of(beside));
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // No signal between making the file and naming it for the handler.
    const deferred_signals block;
    fd_ = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd_ < 0) throw error(system_finding(findings::kind::file_unwritable, beside, errno));
    // Held while the file is written: a temporary that nobody holds was
    // left by a run that was killed (file systems without locks keep all).
    ::flock(fd_, LOCK_EX | LOCK_NB);
    path_.assign(buffer.data());
    if (path_.size() < pending_path.size()) {
      std::memcpy(pending_path.data(), path_.c_str(), path_.size() + 1);
      pending = 1;
    }
  }
  ~temporary_file() {
    close();
    if (!kept_) ::unlink(path_.c_str());
    pending = 0;
  }
  temporary_file(const temporary_file&) = delete;
  temporary_file& operator=(const temporary_file&) = delete;

  int fd() const noexcept { return fd_; }
  const std::string& path() const noexcept { return path_; }
  // false with errno set when the data did not reach the file.
  bool close() noexcept {
    if (fd_ < 0) return true;
    const int r = ::close(fd_);
    fd_ = -1;
    return r == 0;
  }
  void keep() noexcept { kept_ = true; }
  // The open file, now the caller's to close.
  int release() noexcept { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
  std::string path_;
  bool kept_ = false;
};

atomic_file_writer::atomic_file_writer(std::string path, durability when, file_role role)
    : path_(std::move(path)), target_(path_), when_(when) {
  struct stat st {};
  if (role == file_role::named_by_user && ::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) throw error({.what = findings::kind::file_is_folder, .file = path_});
    if (!S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode))
      throw error({.what = findings::kind::file_is_device, .file = path_});
    // Whoever reads the FIFO or device gets the bytes as they are made.
    stream_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (stream_ < 0) fail(errno);
    return;
  }
  if (role == file_role::named_by_user) {
    // A link stays a link, as a shell's redirection leaves it: its target
    // gets the new content, written beside it and renamed over it.
    target_ = link_end(path_);
    const std::string folder = folder_of(target_);
    if (target_ != path_ && ::stat(folder.c_str(), &st) != 0)
      throw error({.what = findings::kind::file_link_folder_missing, .file = path_, .text = target_});
    remove_abandoned_temporaries(target_);
  }
  file_ = std::make_unique<temporary_file>(target_);
  // mkstemp makes the file private; the finished file gets the usual mode.
  if (::fchmod(file_->fd(), file_mode()) != 0) fail(errno);
}

atomic_file_writer::~atomic_file_writer() {
  if (stream_ >= 0) ::close(stream_);
}

void atomic_file_writer::fail(int error_number) const {
  throw error(system_finding(findings::kind::file_unwritable, path_, error_number));
}

void atomic_file_writer::write(std::span<const std::uint8_t> bytes) {
  if (!write_all(stream_ >= 0 ? stream_ : file_->fd(), bytes)) fail(errno);
}

void atomic_file_writer::land(bool keep_open) {
  if (stream_ >= 0) {
    if (keep_open) return;
    const int fd = std::exchange(stream_, -1);
    if (::close(fd) != 0) fail(errno);
    return;
  }
  // The write to the disk starts before the rename, so that on ext4 (and
  // other journalling file systems in their usual modes) the data reaches
  // the disk before the new name does: after a crash the target is the old
  // file or the new one, whole. The tool does not wait for it.
  if (when_ == durability::ordered && ::sync_file_range(file_->fd(), 0, 0, SYNC_FILE_RANGE_WRITE) != 0 &&
      errno != ESPIPE && errno != EINVAL)
    fail(errno);
  // Closed first unless kept open, so that a failure to close is one to write.
  if (!keep_open && !file_->close()) fail(errno);
  if (::rename(file_->path().c_str(), target_.c_str()) != 0) fail(errno);
  file_->keep();
}

void atomic_file_writer::commit() { land(false); }

void atomic_file_writer::commit_as(std::string path) {
  path_ = std::move(path);
  target_ = path_;
  land(false);
}

int atomic_file_writer::commit_open() {
  land(true);
  return stream_ >= 0 ? std::exchange(stream_, -1) : file_->release();
}

void write_file_atomically(const std::string& path, std::span<const std::uint8_t> bytes, durability when,
                           file_role role) {
  atomic_file_writer file(path, when, role);
  file.write(bytes);
  file.commit();
}

int start_file_atomically(const std::string& path, std::string_view first) {
  atomic_file_writer file(path, durability::deferred);
  file.write({reinterpret_cast<const std::uint8_t*>(first.data()), first.size()});
  return file.commit_open();
}

void write_file_atomically(const std::string& path, std::string_view bytes, durability when, file_role role) {
  write_file_atomically(path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, when, role);
}

std::size_t remove_abandoned_temporaries(const std::string& path) {
  const std::string folder = folder_of(path);
  const std::string name = name_of(path).substr(0, longest_temporary_stem);
  std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return 0;
  std::size_t removed = 0;
  while (const dirent* e = ::readdir(listing.get())) {
    if (temporary_target(e->d_name) != std::string_view(name)) continue;
    const int fd = ::openat(::dirfd(listing.get()), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // Only while it holds the lock, so no run starts writing it meanwhile.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlinkat(::dirfd(listing.get()), e->d_name, 0) == 0)
      ++removed;
    ::close(fd);
  }
  return removed;
}

void prepare_folder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw error({.what = findings::kind::folder_not_made, .file = folder, .detail = ec.message()});
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) throw error(system_finding(findings::kind::folder_unusable, folder, errno));
  if (!S_ISDIR(st.st_mode)) throw error(system_finding(findings::kind::folder_unusable, folder, ENOTDIR));
  const std::string pattern = folder + "/" + std::string(probe_start) + "XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (fd < 0) throw error(system_finding(findings::kind::folder_unwritable, folder, errno));
  ::close(fd);
  ::unlink(buffer.data());
}

void remove_temporary_files_on_signals() {
  for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(s, remove_pending_and_die);
}

std::string temporary_name(std::string_view name) {
  std::string temporary = ".";
  temporary.append(name.substr(0, longest_temporary_stem)).append(temporary_mark).append(random_letters, 'X');
  return temporary;
}

std::optional<std::string_view> temporary_target(std::string_view name) {
  if (name.size() < 2 + temporary_mark.size() + random_letters || name.front() != '.') return std::nullopt;
  const std::size_t mark = name.size() - random_letters - temporary_mark.size();
  if (name.substr(mark, temporary_mark.size()) != temporary_mark || !ends_in_random_letters(name)) return std::nullopt;
  return name.substr(1, mark - 1);
}

bool is_probe_name(std::string_view name) {
  return name.size() == probe_start.size() + random_letters && name.starts_with(probe_start) &&
         ends_in_random_letters(name);
}

removed_on_signals::removed_on_signals(const std::string& path) {
  if (path.size() >= other_path.size()) return;
  const deferred_signals wait;
  std::memcpy(other_path.data(), path.c_str(), path.size() + 1);
  other = 1;
}

removed_on_signals::~removed_on_signals() { other = 0; }

deferred_signals::deferred_signals() noexcept {
  sigset_t all;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, &previous_);
}

deferred_signals::~deferred_signals() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

durable_folder::durable_folder(const std::string& folder)
    : folder_(folder), fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (fd_ < 0) throw error(system_finding(findings::kind::folder_unusable, folder, errno));
}

durable_folder::~durable_folder() { ::close(fd_); }

void durable_folder::sync() const {
  if (::syncfs(fd_) != 0) throw error(system_finding(findings::kind::folder_not_durable, folder_, errno));
}

}  // namespace output
