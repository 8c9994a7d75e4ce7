#include "items/zip_archive.h"

#include <unistd.h>

#include "items/error.h"

namespace items {

namespace {

std::string zip_message(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string text = zip_error_strerror(&e);
  zip_error_fini(&e);
  return text;
}

}  // namespace

zip_archive::zip_archive(const byte_source& source) : name_(source.name()) {
  int code = 0;
  zip_t* z = nullptr;
  if (source.in_memory()) {
    zip_error_t e;
    zip_error_init(&e);
    const std::string_view bytes = source.memory();
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &e);
    if (src) {
      z = zip_open_from_source(src, ZIP_RDONLY, &e);
      if (!z) zip_source_free(src);
    }
    code = zip_error_code_zip(&e);
    zip_error_fini(&e);
  } else {
    const int fd = ::dup(source.descriptor());
    if (fd >= 0 && ::lseek(fd, 0, SEEK_SET) == 0) {
      z = zip_fdopen(fd, 0, &code);
      if (!z) ::close(fd);
    } else {
      if (fd >= 0) ::close(fd);
      code = ZIP_ER_SEEK;
    }
  }
  // A workbook cut short (a download or a copy that stopped) starts as one
  // but has lost the directory at its end.
  if (!z && code == ZIP_ER_NOZIP && source.read_at(0, 4) == std::string_view("PK\x03\x04", 4))
    throw error(list_finding(findings::kind::workbook_cut_short, name_));
  if (!z) {
    findings::finding f = list_finding(findings::kind::workbook_not_zip, name_);
    f.detail = zip_message(code);
    throw error(std::move(f));
  }
  zip_.reset(z);
}

bool zip_archive::has(const std::string& entry) const { return zip_name_locate(zip_.get(), entry.c_str(), 0) >= 0; }

std::vector<std::string> zip_archive::names(std::size_t most) const {
  std::vector<std::string> out;
  const zip_int64_t count = zip_get_num_entries(zip_.get(), 0);
  for (zip_int64_t i = 0; i < count && out.size() < most; ++i) {
    if (const char* n = zip_get_name(zip_.get(), static_cast<zip_uint64_t>(i), 0)) out.emplace_back(n);
  }
  return out;
}

zip_archive::entry zip_archive::open(const std::string& entry_name, std::uint64_t budget,
                                     const findings::finding& too_large) const {
  entry e;
  e.file_.reset(zip_fopen(zip_.get(), entry_name.c_str(), 0));
  if (!e.file_ && zip_error_code_zip(zip_get_error(zip_.get())) == ZIP_ER_NOPASSWD)
    throw error(list_finding(findings::kind::workbook_locked, name_));
  if (!e.file_) {
    findings::finding f = list_finding(findings::kind::workbook_part_unreadable, name_, entry_name);
    f.detail = zip_strerror(zip_.get());
    throw error(std::move(f));
  }
  e.archive_ = name_;
  e.entry_name_ = entry_name;
  e.budget_ = budget;
  e.too_large_ = too_large;
  e.buffer_.resize(64 * 1024);
  return e;
}

std::string_view zip_archive::entry::next_chunk() {
  const zip_int64_t got = zip_fread(file_.get(), buffer_.data(), buffer_.size());
  if (got < 0) {
    findings::finding f = list_finding(findings::kind::workbook_part_unreadable, archive_, entry_name_);
    f.detail = zip_file_strerror(file_.get());
    throw error(std::move(f));
  }
  read_ += static_cast<std::uint64_t>(got);
  if (read_ > budget_) throw error(too_large_);
  return std::string_view(buffer_.data(), static_cast<std::size_t>(got));
}

std::optional<std::string> zip_archive::read_whole(const std::string& entry_name, std::uint64_t budget,
                                                   const findings::finding& too_large) const {
  if (!has(entry_name)) return std::nullopt;
  entry e = open(entry_name, budget, too_large);
  std::string out;
  for (std::string_view piece = e.next_chunk(); !piece.empty(); piece = e.next_chunk()) out += piece;
  return out;
}

}  // namespace items
