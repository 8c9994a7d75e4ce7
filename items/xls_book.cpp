#include "items/xls_book.h"

#include <freexl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <optional>

#include "items/error.h"
#include "items/limits.h"
#include "items/number_text.h"
#include "items/xls_scan.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUORVANE_XLS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_XLS_ASAN 1
#endif
#endif

namespace items {

namespace {

// Processor time the reading process may take: a workbook of 65,536 rows
// reads in well under a second.
constexpr unsigned reading_seconds = 5;
// Time on the clock until libfreexl has the workbook open: a process forked
// from one with other threads could wait for ever on a lock one of them held.
// Past that the reading process waits for the program, which reads its rows
// as it makes the codes.
constexpr unsigned opening_seconds = 4 * reading_seconds;

findings::kind why(int code) {
  switch (code) {
    case FREEXL_INSUFFICIENT_MEMORY: return findings::kind::xls_out_of_memory;
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return findings::kind::xls_no_workbook;
    case FREEXL_CRAFTED_FILE: return findings::kind::xls_parts_disagree;
    case FREEXL_INVALID_CHARACTER:
    case FREEXL_UNSUPPORTED_CHARSET: return findings::kind::xls_character_set;
    default: return findings::kind::xls_damaged;
  }
}

findings::finding out_of_memory(const std::string& name) {
  return bound_finding(findings::kind::xls_out_of_memory, name, limits{}.input_bytes);
}

[[noreturn]] void damaged(const std::string& name, int code) {
  findings::finding f = list_finding(why(code), name);
  if (f.what == findings::kind::xls_damaged) f.text = std::to_string(code);
  if (f.what == findings::kind::xls_out_of_memory) f = out_of_memory(name);
  throw error(std::move(f));
}

// A number as Excel stores it: whole, or with 17 significant digits for
// number_text to write as a seller sees it.
std::string stored_number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// What the reading process sends, each a tag and its fields.
enum class tag : char {
  name = 'N',     // a sheet's name
  row = 'R',      // a row starts: its sheet row
  cell = 'C',     // a cell of it: column, flags, text
  row_end = 'E',  // the row is whole
  failure = 'X',  // the workbook is refused: a finding
  done = 'D',     // all is sent
};

enum cell_flags : unsigned char { error_cell = 1, date_cell = 2, unread_cell = 4 };

class message_writer {
 public:
  explicit message_writer(int fd) : fd_(fd) {}
  explicit message_writer(std::string& sink) : sink_(&sink) {}
  void put(tag t) { buffer_ += static_cast<char>(t); }
  void put(std::uint64_t v) { buffer_.append(reinterpret_cast<const char*>(&v), sizeof v); }
  void put(const std::string& s) {
    put(std::uint64_t{s.size()});
    buffer_ += s;
  }
  void put(unsigned char c) { buffer_ += static_cast<char>(c); }
  void put(const findings::finding& f) {
    put(std::uint64_t{static_cast<std::uint16_t>(f.what)});
    for (const std::string* s : {&f.file, &f.part, &f.text, &f.detail, &f.other}) put(*s);
    for (const std::uint64_t v : {f.row, f.line, f.limit, f.count, std::uint64_t{f.code_point}}) put(v);
  }
  void flush_if_full() {
    if (buffer_.size() >= 64 << 10) flush();
  }
  void flush() {
    if (sink_) {
      sink_->append(buffer_);
      buffer_.clear();
      return;
    }
    std::size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ::_exit(1);  // the reader has gone
      done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
  }

 private:
  int fd_ = -1;
  std::string* sink_ = nullptr;
  std::string buffer_;
};

class message_reader {
 public:
  explicit message_reader(int fd) : fd_(fd) {}
  // Messages already sent, whole.
  explicit message_reader(std::string sent) : buffer_(std::move(sent)) {}
  // False at the end of the pipe.
  bool get(void* out, std::size_t n) {
    char* to = static_cast<char*>(out);
    while (n > 0) {
      if (at_ == buffer_.size()) {
        if (fd_ < 0) return false;
        buffer_.resize(64 << 10);
        at_ = 0;
        ssize_t got;
        do {
          got = ::read(fd_, buffer_.data(), buffer_.size());
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
          buffer_.clear();
          return false;
        }
        buffer_.resize(static_cast<std::size_t>(got));
      }
      const std::size_t take = std::min(n, buffer_.size() - at_);
      std::memcpy(to, buffer_.data() + at_, take);
      at_ += take;
      to += take;
      n -= take;
    }
    return true;
  }
  bool get(std::uint64_t& v) { return get(&v, sizeof v); }
  // A text, of which the first cap bytes are kept.
  bool get(std::string& s, std::size_t cap = std::string::npos) {
    std::uint64_t size = 0;
    if (!get(size)) return false;
    s.clear();
    char piece[4096];
    while (size > 0) {
      const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(size, sizeof piece));
      if (!get(piece, take)) return false;
      if (s.size() < cap) s.append(piece, std::min(take, cap - s.size()));
      size -= take;
    }
    return true;
  }
  bool get(findings::finding& f) {
    std::uint64_t what = 0, code_point = 0;
    if (!get(what)) return false;
    f.what = static_cast<findings::kind>(what);
    for (std::string* s : {&f.file, &f.part, &f.text, &f.detail, &f.other})
      if (!get(*s)) return false;
    for (std::uint64_t* v : {&f.row, &f.line, &f.limit, &f.count, &code_point})
      if (!get(*v)) return false;
    f.code_point = static_cast<char32_t>(code_point);
    return true;
  }

 private:
  int fd_ = -1;
  std::string buffer_;
  std::size_t at_ = 0;
};

// The process reading the workbook, and the pipe its messages come through.
class reading_process {
 public:
  reading_process(const std::string& name, const std::function<void(message_writer&)>& work) : name_(name) {
#ifdef QUORVANE_XLS_IN_PROCESS
    // The fuzz build: libfreexl in the fuzzer's own process, where the
    // sanitizers and the coverage see it.
    std::string sent;
    message_writer out(sent);
    run(work, out, name);
    in_.emplace(std::move(sent));
    return;
#endif
    int ends[2];
    if (::pipe(ends) != 0) throw error(out_of_memory(name));
    pid_ = ::fork();
    if (pid_ < 0) {
      ::close(ends[0]);
      ::close(ends[1]);
      throw error(out_of_memory(name));
    }
    if (pid_ == 0) {
      ::close(ends[0]);
      bound_this_process();
      message_writer out(ends[1]);
      run(work, out, name);
      ::_exit(0);
    }
    ::close(ends[1]);
    fd_ = ends[0];
    in_.emplace(fd_);
  }

  ~reading_process() { stop(); }
  reading_process(const reading_process&) = delete;
  reading_process& operator=(const reading_process&) = delete;

  message_reader& in() { return *in_; }

  // The next tag; at the end of the pipe, why the process ended without
  // saying it was done.
  tag next() {
    char t = 0;
    if (in_->get(&t, 1)) return static_cast<tag>(t);
    const int status = wait();
    findings::finding f = list_finding(findings::kind::xls_damaged, name_);
    if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL)) {
      f.what = findings::kind::xls_reader_stopped;
      f.limit = reading_seconds;
    } else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
      f.what = findings::kind::xls_reader_stopped;
      f.limit = opening_seconds;
    } else if (WIFSIGNALED(status)) {
      f.what = findings::kind::xls_reader_failed;
      const char* abbreviation = ::sigabbrev_np(WTERMSIG(status));
      f.text = "SIG";
      f.text += abbreviation ? abbreviation : std::to_string(WTERMSIG(status)).c_str();
    } else {
      f = out_of_memory(name_);  // it could not even say why
    }
    throw error(std::move(f));
  }

  [[noreturn]] void refused() {
    findings::finding f;
    if (!in_->get(f)) next();
    wait();
    throw error(std::move(f));
  }

  void finish() { wait(); }

 private:
  static void run(const std::function<void(message_writer&)>& work, message_writer& out, const std::string& name) {
    try {
      work(out);
      out.put(tag::done);
    } catch (const findings::failure& e) {
      out.put(tag::failure);
      out.put(e.found());
    } catch (const std::bad_alloc&) {
      out.put(tag::failure);
      out.put(out_of_memory(name));
    } catch (...) {
      out.put(tag::failure);
      out.put(list_finding(findings::kind::xls_parts_disagree, name));
    }
    out.flush();
  }

  // The child's budget: the list's bytes of memory on top of what it
  // shares with the program at the fork, and a few seconds of work.
  static void bound_this_process() {
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    const rlimit cpu{reading_seconds, reading_seconds + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
    ::signal(SIGALRM, SIG_DFL);
    ::alarm(opening_seconds);
#ifndef QUORVANE_XLS_ASAN
    // AddressSanitizer reserves terabytes of address space up front.
    unsigned long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    const rlimit memory{now + limits{}.input_bytes, now + limits{}.input_bytes};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
  }

  int wait() {
    if (fd_ >= 0) {
      ::close(fd_);
      fd_ = -1;
    }
    if (pid_ <= 0) return status_;
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status_;
  }

  void stop() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    wait();
  }

  std::string name_;
  pid_t pid_ = -1;
  int fd_ = -1;
  int status_ = 0;
  std::optional<message_reader> in_;
};

// The workbook is open: the clock no longer runs out on the reading
// process (in the fuzz build the clock is libFuzzer's, left alone).
void opened() noexcept {
#ifndef QUORVANE_XLS_IN_PROCESS
  ::alarm(0);
#endif
}

// libfreexl's handle, opened in the reading process, after the records it
// would misread have been refused.
class freexl_handle {
 public:
  explicit freexl_handle(const byte_source& source) {
    const std::string& name = source.name();
    // libfreexl reads a file by its path: an open file through its
    // descriptor, bytes in memory through a temporary file, gone once read.
    std::string path;
    std::optional<std::string> temporary;
    if (source.in_memory()) {
      const char* dir = std::getenv("TMPDIR");
      std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/quorvane-xls-XXXXXX";
      const int fd = ::mkstemp(pattern.data());
      if (fd < 0) throw error(list_finding(findings::kind::xls_temporary_unmade, name));
      const std::string_view bytes = source.memory();
      std::size_t written = 0;
      while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
      }
      ::close(fd);
      temporary = pattern;
      if (written < bytes.size()) {
        ::unlink(pattern.c_str());
        throw error(list_finding(findings::kind::xls_temporary_unwritten, name));
      }
      path = pattern;
    } else {
      path = "/proc/self/fd/" + std::to_string(source.descriptor());
    }
    const int opened = freexl_open(path.c_str(), &handle_);
    if (temporary) ::unlink(temporary->c_str());
    if (opened != FREEXL_OK) {
      freexl_close(handle_);
      handle_ = nullptr;
      damaged(name, opened);
    }
  }
  ~freexl_handle() {
    if (handle_) freexl_close(handle_);
  }
  freexl_handle(const freexl_handle&) = delete;
  freexl_handle& operator=(const freexl_handle&) = delete;
  const void* get() const noexcept { return handle_; }

 private:
  const void* handle_ = nullptr;
};

// In the reading process: the sheet's rows, each cell as it shows.
void send_rows(const byte_source& source, std::size_t index, message_writer& out) {
  const std::string& name = source.name();
  const std::vector<xls_sheet> sheets = scan_xls(source, index);
  const freexl_handle book(source);
  opened();
  const void* handle = book.get();
  if (const int e = freexl_select_active_worksheet(handle, static_cast<unsigned short>(index)); e != FREEXL_OK)
    damaged(name, e);
  unsigned rows = 0;
  unsigned short columns = 0;
  if (const int e = freexl_worksheet_dimensions(handle, &rows, &columns); e != FREEXL_OK) damaged(name, e);
  static const std::vector<xls_cell> none;
  const std::vector<xls_cell>& values = index < sheets.size() ? sheets[index].values : none;
  // libfreexl can say billions of rows (a sheet without DIMENSIONS, or
  // one declaring billions of rows by no columns): no cell lies past the
  // last cell record's row.
  if (index < sheets.size()) rows = std::min(rows, sheets[index].reach);
  // Cells libfreexl does not read (formulas) may lie past the cells it does.
  unsigned widest = columns;
  for (const xls_cell& c : values) {
    rows = std::max<unsigned>(rows, c.row + 1u);
    widest = std::max<unsigned>(widest, c.column + 1u);
  }
  auto value = values.begin();
  for (unsigned row = 0; row < rows; ++row) {
    bool started = false;
    for (unsigned c = 0; c < widest; ++c) {
      std::string text;
      unsigned char flags = 0;
      while (value != values.end() && (value->row < row || (value->row == row && value->column < c))) ++value;
      if (value != values.end() && value->row == row && value->column == c) {
        text = value->text;
        flags = static_cast<unsigned char>((value->error_value ? error_cell : 0) | (value->unread ? unread_cell : 0));
      } else if (c < columns) {
        FreeXL_CellValue cell;
        if (freexl_get_cell_value(handle, row, static_cast<unsigned short>(c), &cell) != FREEXL_OK) continue;
        switch (cell.type) {
          case FREEXL_CELL_INT: text = std::to_string(cell.value.int_value); break;
          case FREEXL_CELL_DOUBLE: text = number_text(stored_number(cell.value.double_value)); break;
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
          case FREEXL_CELL_TIME: flags = date_cell; [[fallthrough]];
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
            if (cell.value.text_value) text = cell.value.text_value;
            break;
          default: break;
        }
      }
      if (text.empty() && !(flags & unread_cell)) continue;
      // No code holds more: the rest of a longer cell is never read.
      if (text.size() > largest_qr_field + 1) text.resize(largest_qr_field + 1);
      if (!started) {
        out.put(tag::row);
        out.put(std::uint64_t{row} + 1);
        started = true;
      }
      out.put(tag::cell);
      out.put(std::uint64_t{c});
      out.put(flags);
      out.put(text);
    }
    if (started) {
      out.put(tag::row_end);
      out.flush_if_full();
    }
  }
}

class sheet_rows final : public record_source {
 public:
  sheet_rows(const byte_source& source, std::size_t index)
      : process_(source.name(), [&source, index](message_writer& out) { send_rows(source, index, out); }) {}

  std::optional<raw_record> next(const column_filter& keep) override {
    if (done_) return std::nullopt;
    message_reader& in = process_.in();
    for (;;) {
      const tag t = process_.next();
      if (t == tag::done) {
        done_ = true;
        process_.finish();
        return std::nullopt;
      }
      if (t == tag::failure) process_.refused();
      if (t != tag::row) process_.next();
      raw_record r;
      if (!in.get(r.source)) process_.next();
      for (tag part = process_.next(); part != tag::row_end; part = process_.next()) {
        std::uint64_t column = 0;
        unsigned char flags = 0;
        if (part != tag::cell || !in.get(column) || !in.get(&flags, 1)) process_.next();
        const std::size_t cap = keep.cap(column);
        std::string text;
        if (!in.get(text, cap + 1)) process_.next();
        r.blank = false;
        r.width = column + 1;
        if (cap == 0) continue;
        if (r.fields.size() <= column) r.fields.resize(column + 1);
        raw_field& field = r.fields[column];
        keep_text(field, cap, text);
        field.error_value = (flags & error_cell) != 0;
        field.date_value = (flags & date_cell) != 0;
        field.unread_formula = (flags & unread_cell) != 0;
      }
      return r;
    }
  }

 private:
  reading_process process_;
  bool done_ = false;
};

}  // namespace

xls_book::xls_book(const byte_source& source) : source_(source), name_(source.name()) {
  reading_process process(name_, [&source](message_writer& out) {
    scan_xls(source);
    const freexl_handle book(source);
    opened();
    unsigned count = 0;
    if (freexl_get_info(book.get(), FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
    for (unsigned i = 0; i < count && i <= 0xFFFF; ++i) {
      const char* sheet = nullptr;
      if (freexl_get_worksheet_name(book.get(), static_cast<unsigned short>(i), &sheet) != FREEXL_OK) break;
      out.put(tag::name);
      out.put(std::string(sheet ? sheet : ""));
    }
  });
  for (;;) {
    const tag t = process.next();
    if (t == tag::done) break;
    if (t == tag::failure) process.refused();
    std::string sheet;
    if (t != tag::name || !process.in().get(sheet)) process.next();
    names_.push_back(std::move(sheet));
  }
  process.finish();
}

xls_book::~xls_book() = default;

std::unique_ptr<record_source> xls_book::open(std::size_t index) {
  return std::make_unique<sheet_rows>(source_, index);
}

}  // namespace items
