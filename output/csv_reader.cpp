/*
 * Reads CSV records one at a time from a file, a pipe or text in memory through a fixed-size
 * buffer. next() skips a leading UTF-8 byte order mark and empty lines, then read_record() splits
 * fields at commas, handing quoted fields to quoted(). Malformed input does not throw: the record
 * carries a fault and the reader skips to the next line, so later rows still parse. Fields past
 * most_fields and bytes past longest_record are dropped and mark the record too long. Read errors
 * are the only failures thrown.
 */
#include "output/csv_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "output/error.h"

namespace output {

csv_reader::csv_reader(const std::string& path, std::size_t chunk)
    : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), buffer_(chunk < 4 ? 4 : chunk) {
  if (fd_ < 0) throw error(system_message("cannot read " + path, errno));
  struct stat st {};
  // A folder can be opened read-only, so it is refused here with EISDIR; if fstat fails, st stays
  // zeroed and the input counts as not regular.
  if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd_);
    throw error(system_message("cannot read " + path, EISDIR));
  }
  regular_ = S_ISREG(st.st_mode);
}

csv_reader::csv_reader(std::string_view text) : pos_(text.data()), end_(text.data() + text.size()) {}

csv_reader::~csv_reader() {
  if (fd_ >= 0) ::close(fd_);
}

bool csv_reader::fill() {
  if (fd_ < 0) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    // A read interrupted by a signal is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw error(system_message("cannot read " + path_, errno));
    if (n == 0) return false;
    pos_ = buffer_.data();
    end_ = pos_ + n;
    return true;
  }
}

void csv_reader::skip_bom() {
  started_ = true;
  // The mark may come in pieces from a pipe; gather its three bytes first.
  if (fd_ >= 0 && pos_ == end_) {
    std::size_t have = 0;
    while (have < 3) {
      const ssize_t n = ::read(fd_, buffer_.data() + have, buffer_.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw error(system_message("cannot read " + path_, errno));
      // Input shorter than three bytes ends the gathering with what arrived, e.g. a two-byte file.
      if (n == 0) break;
      have += static_cast<std::size_t>(n);
    }
    pos_ = buffer_.data();
    end_ = pos_ + have;
  }
  if (std::string_view(pos_, static_cast<std::size_t>(end_ - pos_)).starts_with("\xEF\xBB\xBF")) pos_ += 3;
}

void csv_reader::skip_line_end() {
  const int c = peek();
  advance();
  // CR LF counts as one line end, and so does a lone CR.
  if (c == '\r' && peek() == '\n') advance();
  ++line_;
}

void csv_reader::skip_to_next_line() {
  while (peek() >= 0 && !at_line_end()) advance();
  if (peek() >= 0) skip_line_end();
}

void csv_reader::keep(std::string& field, int c) {
  // Past longest_record bytes further bytes are dropped but still read, so the record ends at its
  // real end and memory stays bounded.
  if (record_bytes_ < longest_record) {
    field.push_back(static_cast<char>(c));
    ++record_bytes_;
  } else {
    too_long_ = true;
  }
}

void csv_reader::add_field(csv_record& r, std::string&& field) {
  if (r.fields.size() < most_fields) {
    r.fields.push_back(std::move(field));
  } else {
    too_long_ = true;
  }
}

std::optional<csv_record> csv_reader::next() {
  if (!started_) skip_bom();
  while (at_line_end()) skip_line_end();  // empty lines
  if (peek() < 0) return std::nullopt;
  csv_record r;
  r.line = line_;
  record_bytes_ = 0;
  too_long_ = false;
  read_record(r);
  // A parse fault already set takes the place of the too-long report.
  if (too_long_ && r.fault.empty())
    r.fault = "a row longer than " + std::to_string(longest_record) + " bytes or with more than " +
              std::to_string(most_fields) + " fields; no QR code holds that much";
  return r;
}

void csv_reader::read_record(csv_record& r) {
  for (;;) {
    std::string field;
    if (peek() == '"') {
      // false means quoted() has already recorded a fault and moved on.
      if (!quoted(field, r)) return;
    } else {
      for (int c = peek(); c >= 0 && c != ',' && c != '\n' && c != '\r'; c = peek()) {
        // The field read so far is kept before the fault, and the rest of the line is skipped.
        if (c == '"') {
          add_field(r, std::move(field));
          r.fault = "a double quote inside a field that does not start with one";
          skip_to_next_line();
          return;
        }
        keep(field, c);
        advance();
      }
    }
    add_field(r, std::move(field));
    const int c = peek();
    // The end of input after a field ends the record without a line end.
    if (c < 0) return;
    // After a comma the loop goes round again: "a,b," gives three fields, the last one empty.
    if (c == ',') {
      advance();
      continue;
    }
    skip_line_end();
    return;
  }
}

bool csv_reader::quoted(std::string& field, csv_record& r) {
  advance();
  for (;;) {
    const int c = peek();
    if (c < 0) {
      add_field(r, std::move(field));
      r.fault = "a quoted field is not closed before the end of the file";
      return false;
    }
    advance();
    if (c == '"') {
      const int after = peek();
      // A doubled quote inside a quoted field stands for one quote character.
      if (after == '"') {
        keep(field, '"');
        advance();
        continue;
      }
      // After a closing quote only a comma, a line end or the end of input may follow.
      if (after >= 0 && after != ',' && after != '\n' && after != '\r') {
        add_field(r, std::move(field));
        r.fault = "text after the closing quote of a field";
        skip_to_next_line();
        return false;
      }
      return true;
    }
    // Line breaks inside a quoted field are counted too: a CR only when no LF follows, so CR LF
    // counts once, at its LF.
    if (c == '\n' || (c == '\r' && peek() != '\n')) ++line_;
    keep(field, c);
  }
}

}  // namespace output
