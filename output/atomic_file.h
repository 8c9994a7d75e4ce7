#pragma once
// Files appear whole or not at all: bytes go to a hidden temporary file
// beside the target, which is renamed over it only once it is complete.
// How the file reaches the disk is the caller's choice (see durability).

#include <signal.h>

#include <cstdint>
#include <memory>
#include <optional>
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

// Whose name a file has, which decides what becomes of a path that names
// something other than a regular file, and of temporaries left for it.
enum class file_role {
  // A name the tool chose in a batch's folder, which sweeps the folder's
  // temporaries under its lock: whatever is there is replaced.
  batch_file,
  // A name the user gave (-o). A symbolic link stays one: the file it
  // leads to is replaced (made, when the link dangles into a folder that
  // exists). A FIFO or a character device (/dev/stdout,
  // a terminal) is written to as a stream, in place; a folder, a block
  // device or a socket is refused: neither is ever replaced by a file.
  // Temporaries that runs killed while writing this file left beside it
  // are removed (a live run's is locked and stays).
  named_by_user,
};

class temporary_file;

// A file written in parts (a PDF as it is made), under a temporary name
// until commit() gives it its own; removed when dropped before that. Every
// failure is error naming the path.
class atomic_file_writer {
 public:
  atomic_file_writer(std::string path, durability when, file_role role = file_role::batch_file);
  ~atomic_file_writer();
  atomic_file_writer(const atomic_file_writer&) = delete;
  atomic_file_writer& operator=(const atomic_file_writer&) = delete;

  void write(std::span<const std::uint8_t> bytes);
  void commit();
  // commit() under another name in the same folder: for a file that turned
  // out other than meant (an unfinished sheet), so it replaces nothing of
  // the name it was written for.
  void commit_as(std::string path);
  // commit(), the file staying open for writing more: its descriptor,
  // which the caller closes.
  int commit_open();
  const std::string& path() const noexcept { return path_; }

 private:
  [[noreturn]] void fail(int error_number) const;
  void land(bool keep_open);

  std::string path_;
  std::string target_;  // where the file lands: path_, or the end of the link path_ names
  durability when_;
  std::unique_ptr<temporary_file> file_;
  int stream_ = -1;  // the FIFO or device written in place
};

// Writes the bytes to path; on any failure the temporary file is removed,
// an older file at path is left as it was, and error names the path.
void write_file_atomically(const std::string& path, std::span<const std::uint8_t> bytes, durability when,
                           file_role role = file_role::batch_file);
void write_file_atomically(const std::string& path, std::string_view bytes, durability when,
                           file_role role = file_role::batch_file);

// The same for a file that grows after it has its name (an index): it
// holds first when it replaces what was at path, and its descriptor, open
// for writing more, is returned; the caller closes it. Left to the page
// cache, as durability::deferred.
int start_file_atomically(const std::string& path, std::string_view first);

// Removes the temporaries of the file at path that no live run holds: left
// by runs killed while writing it. Returns how many.
std::size_t remove_abandoned_temporaries(const std::string& path);

// Makes the folder (and its parents) when missing, and checks that files
// can be made in it by making and removing one; error naming the folder.
void prepare_folder(const std::string& folder);

// On SIGINT, SIGTERM, SIGHUP and SIGPIPE, a temporary file being written is
// removed before the program ends by the signal.
void remove_temporary_files_on_signals();

// While it lives, the file at path is removed too when one of those
// signals ends the program: a lock file, which would stay behind, locking
// nothing. One at a time.
class removed_on_signals {
 public:
  explicit removed_on_signals(const std::string& path);
  ~removed_on_signals();
  removed_on_signals(const removed_on_signals&) = delete;
  removed_on_signals& operator=(const removed_on_signals&) = delete;
};

// The name this library gives the temporary file of a file named name,
// before mkstemp fills in its six X: ".0001-7.png.tmp-XXXXXX".
std::string temporary_name(std::string_view name);
// The name of the file that a temporary file of this library stands for
// ("0001-7.png" for ".0001-7.png.tmp-a1B2c3"); nothing for any other name.
std::optional<std::string_view> temporary_target(std::string_view name);
// The probe prepare_folder makes and removes at once (".quorvane-probe-a1B2c3").
bool is_probe_name(std::string_view name);

// While it lives, the signals that can be caught wait: a step of several
// system calls (a file taking its name, then its line in an index) is
// done whole, as far as SIGINT or SIGTERM go. SIGKILL cannot wait.
class deferred_signals {
 public:
  deferred_signals() noexcept;
  ~deferred_signals();
  deferred_signals(const deferred_signals&) = delete;
  deferred_signals& operator=(const deferred_signals&) = delete;

 private:
  sigset_t previous_{};
};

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
