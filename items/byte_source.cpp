#include "items/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "items/error.h"

namespace items {

namespace {

constexpr std::size_t piece = 64 * 1024;

[[noreturn]] void fail(const std::string& name, int error_number) {
  findings::finding f = list_finding(findings::kind::list_unreadable, name);
  f.detail = std::strerror(error_number);
  throw error(std::move(f));
}

}  // namespace

byte_source byte_source::open_file(const std::string& path, const std::string& name, std::uint64_t limit) {
  byte_source s;
  s.name_ = name;
  s.limit_ = limit;
  s.fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (s.fd_ < 0) fail(name, errno);
  struct stat st {};
  if (::fstat(s.fd_, &st) != 0) fail(name, errno);
  if (S_ISDIR(st.st_mode)) fail(name, EISDIR);
  // Only a regular file can be read twice; a pipe or a device is read once.
  s.rewindable_ = S_ISREG(st.st_mode);
  if (s.rewindable_ && static_cast<std::uint64_t>(st.st_size) > limit)
    throw error(bound_finding(findings::kind::list_too_large, name, limit));
  s.buffer_.resize(piece);
  return s;
}

byte_source byte_source::from_memory(std::string bytes, const std::string& name, std::uint64_t limit) {
  if (bytes.size() > limit) throw error(bound_finding(findings::kind::list_too_large, name, limit));
  byte_source s;
  s.name_ = name;
  s.limit_ = limit;
  s.memory_ = std::move(bytes);
  return s;
}

byte_source::byte_source(byte_source&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      rewindable_(other.rewindable_),
      memory_(std::move(other.memory_)),
      memory_pos_(other.memory_pos_),
      head_(std::move(other.head_)),
      head_pos_(other.head_pos_),
      head_open_(other.head_open_),
      buffer_(std::move(other.buffer_)),
      read_(other.read_),
      limit_(other.limit_),
      name_(std::move(other.name_)) {}

byte_source& byte_source::operator=(byte_source&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    rewindable_ = other.rewindable_;
    memory_ = std::move(other.memory_);
    memory_pos_ = other.memory_pos_;
    head_ = std::move(other.head_);
    head_pos_ = other.head_pos_;
    head_open_ = other.head_open_;
    buffer_ = std::move(other.buffer_);
    read_ = other.read_;
    limit_ = other.limit_;
    name_ = std::move(other.name_);
  }
  return *this;
}

byte_source::~byte_source() {
  if (fd_ >= 0) ::close(fd_);
}

void byte_source::count(std::size_t n) {
  read_ += n;
  if (read_ > limit_) throw error(bound_finding(findings::kind::list_too_large, name_, limit_));
}

std::string_view byte_source::head(std::size_t n) {
  if (in_memory()) return std::string_view(memory_).substr(memory_pos_, n);
  while (head_open_ && head_.size() < n) {
    const std::size_t want = std::min(n - head_.size(), piece);
    const std::size_t old = head_.size();
    head_.resize(old + want);
    const ssize_t got = ::read(fd_, head_.data() + old, want);
    if (got < 0 && errno == EINTR) {
      head_.resize(old);
      continue;
    }
    if (got < 0) fail(name_, errno);
    head_.resize(old + static_cast<std::size_t>(got));
    count(static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  return std::string_view(head_).substr(head_pos_, n);
}

void byte_source::skip(std::size_t n) {
  if (in_memory()) {
    memory_pos_ = std::min(memory_.size(), memory_pos_ + n);
  } else {
    head_pos_ = std::min(head_.size(), head_pos_ + n);
  }
}

std::string_view byte_source::next_chunk() {
  if (in_memory()) {
    const std::string_view rest = std::string_view(memory_).substr(memory_pos_, piece);
    memory_pos_ += rest.size();
    return rest;
  }
  head_open_ = false;
  if (head_pos_ < head_.size()) {
    const std::string_view rest = std::string_view(head_).substr(head_pos_);
    head_pos_ = head_.size();
    return rest;
  }
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail(name_, errno);
    count(static_cast<std::size_t>(got));
    return std::string_view(buffer_.data(), static_cast<std::size_t>(got));
  }
}

void byte_source::rewind() {
  if (in_memory()) {
    memory_pos_ = 0;
    return;
  }
  if (!rewindable_ || ::lseek(fd_, 0, SEEK_SET) != 0) fail(name_, ESPIPE);
  head_.clear();
  head_pos_ = 0;
  head_open_ = true;
  read_ = 0;
}

std::string byte_source::read_at(std::uint64_t offset, std::size_t n) const {
  if (in_memory()) return offset < memory_.size() ? memory_.substr(offset, n) : std::string();
  if (!rewindable_) return {};
  std::string out(n, '\0');
  std::size_t done = 0;
  while (done < n) {
    const ssize_t got = ::pread(fd_, out.data() + done, n - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  out.resize(done);
  return out;
}

}  // namespace items
