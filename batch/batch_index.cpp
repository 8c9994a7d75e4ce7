#include "batch/batch_index.h"

#include <unistd.h>

#include <array>
#include <cerrno>

#include "items/csv_writer.h"
#include "output/atomic_file.h"
#include "output/error.h"

namespace output {

namespace {

std::string header() {
  std::string text(items::utf8_byte_order_mark);
  const std::array<std::string_view, 7> names{"row", "file", "keyword", "gid", "level", "content", "version"};
  items::append_csv_record(text, names);
  return text;
}

}  // namespace

batch_index::batch_index(const std::string& folder) : path_(folder + "/" + file_name) {
  const std::string first = header();
  fd_ = start_file_atomically(path_, first);
  size_ = first.size();
}

batch_index::~batch_index() {
  if (fd_ >= 0) ::close(fd_);
}

void batch_index::add(const record& r) {
  const std::string row = std::to_string(r.row);
  const std::string version = std::to_string(r.version);
  const std::array<std::string_view, 7> fields{row, r.file, r.keyword, r.gid, r.level, r.content, version};
  line_.clear();
  items::append_csv_record(line_, fields);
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
