#pragma once
// Files appear whole or not at all: bytes go to a hidden temporary file
// beside the target, which is renamed over it only once it is complete.
// How the file reaches the disk is the caller's choice (see durability).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace output {

enum class durability {
  // The file's data is on its way to the disk before the file takes its
  // name, without waiting for it: after a crash the target is the old file
  // or the new one, whole. For a single file.
  ordered,
  // Left to the page cache; a durable_folder::sync() at the end makes it
  // (and everything else written into that file system) durable. For a
  // batch, which would otherwise stall on every file.
  deferred,
};

class temporary_file;

// A file written in parts (a PDF as it is made), under a temporary name
// until commit() gives it its own; removed when dropped before that. Every
// failure is error naming the path.
class atomic_file_writer {
 public:
  atomic_file_writer(std::string path, durability when);
  ~atomic_file_writer();
  atomic_file_writer(const atomic_file_writer&) = delete;
  atomic_file_writer& operator=(const atomic_file_writer&) = delete;

  void write(std::span<const std::uint8_t> bytes);
  void commit();
  const std::string& path() const noexcept { return path_; }

 private:
  [[noreturn]] void fail(int error_number) const;

  std::string path_;
  durability when_;
  std::unique_ptr<temporary_file> file_;
};

// Writes the bytes to path; on any failure the temporary file is removed,
// an older file at path is left as it was, and error names the path.
void write_file_atomically(const std::string& path, std::span<const std::uint8_t> bytes, durability when);
void write_file_atomically(const std::string& path, std::string_view bytes, durability when);

// Makes the folder (and its parents) when missing, and checks that files
// can be made in it by making and removing one; error naming the folder.
void prepare_folder(const std::string& folder);

// On SIGINT, SIGTERM, SIGHUP and SIGPIPE, a temporary file being written is
// removed before the program ends by the signal.
void remove_temporary_files_on_signals();

// An open folder, through which everything written into its file system
// is made durable with one call.
class durable_folder {
 public:
  // error when the folder cannot be opened.
  explicit durable_folder(const std::string& folder);
  ~durable_folder();
  durable_folder(const durable_folder&) = delete;
  durable_folder& operator=(const durable_folder&) = delete;

  // Waits until what was written on the folder's file system is on the
  // disk (syncfs); error when the system reports a write error for it.
  void sync() const;

 private:
  std::string folder_;
  int fd_ = -1;
};

}  // namespace output
