#include "items/xls_book.h"

#include <freexl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "items/error.h"
#include "items/number_text.h"
#include "items/xls_dimensions.h"

namespace items {

namespace {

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

// libfreexl holds a sheet's every cell, filled or not: about 30 bytes
// each, so 60 MB at most.
constexpr std::uint64_t most_cells = 2'000'000;

[[noreturn]] void damaged(const std::string& name, int code) {
  findings::finding f = list_finding(why(code), name);
  if (f.what == findings::kind::xls_damaged) f.text = std::to_string(code);
  throw error(std::move(f));
}

// A number as Excel stores it: whole, or with 17 significant digits for
// number_text to write as a seller sees it.
std::string stored_number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

class sheet_rows final : public record_source {
 public:
  sheet_rows(const void* handle, unsigned rows, unsigned short columns)
      : handle_(handle), rows_(rows), columns_(columns) {}

  std::optional<raw_record> next(const column_filter& keep) override {
    while (row_ < rows_) {
      raw_record r;
      r.source = ++row_;
      for (unsigned short c = 0; c < columns_; ++c) {
        FreeXL_CellValue value;
        if (freexl_get_cell_value(handle_, row_ - 1, c, &value) != FREEXL_OK) continue;
        std::string text;
        switch (value.type) {
          case FREEXL_CELL_INT: text = std::to_string(value.value.int_value); break;
          case FREEXL_CELL_DOUBLE: text = number_text(stored_number(value.value.double_value)); break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
          case FREEXL_CELL_TIME:
            if (value.value.text_value) text = value.value.text_value;
            break;
          default: break;
        }
        if (text.empty()) continue;
        r.blank = false;
        r.width = std::size_t{c} + 1;
        const std::size_t cap = keep.cap(c);
        if (cap == 0) continue;
        if (r.fields.size() <= c) r.fields.resize(std::size_t{c} + 1);
        keep_text(r.fields[c], cap, text);
      }
      if (!r.blank) return r;
    }
    return std::nullopt;
  }

 private:
  const void* handle_;
  unsigned rows_;
  unsigned short columns_;
  unsigned row_ = 0;
};

}  // namespace

xls_book::xls_book(const byte_source& source) : name_(source.name()) {
  const std::optional<std::vector<sheet_dimensions>> sizes = xls_dimensions(source);
  if (!sizes) damaged(name_, FREEXL_CRAFTED_FILE);
  for (const sheet_dimensions& size : *sizes) {
    const std::uint64_t cells = std::uint64_t{size.rows} * size.columns;
    if (cells > most_cells) {
      findings::finding f = list_finding(findings::kind::xls_sheet_too_large, name_, size.name);
      f.row = size.rows;
      f.count = size.columns;
      f.limit = most_cells;
      throw error(std::move(f));
    }
  }
  // libfreexl reads a file by its path: an open file through its
  // descriptor, bytes in memory through a temporary file, gone once read.
  std::string path;
  std::optional<std::string> temporary;
  if (source.in_memory()) {
    const char* dir = std::getenv("TMPDIR");
    std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/quorvane-xls-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw error(list_finding(findings::kind::xls_temporary_unmade, name_));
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
      throw error(list_finding(findings::kind::xls_temporary_unwritten, name_));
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
    damaged(name_, opened);
  }
  unsigned count = 0;
  if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
  for (unsigned i = 0; i < count && i <= 0xFFFF; ++i) {
    const char* sheet = nullptr;
    if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &sheet) != FREEXL_OK) break;
    names_.emplace_back(sheet ? sheet : "");
  }
}

xls_book::~xls_book() {
  if (handle_) freexl_close(handle_);
}

std::unique_ptr<record_source> xls_book::open(std::size_t index) {
  if (const int e = freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)); e != FREEXL_OK)
    damaged(name_, e);
  unsigned rows = 0;
  unsigned short columns = 0;
  if (const int e = freexl_worksheet_dimensions(handle_, &rows, &columns); e != FREEXL_OK) damaged(name_, e);
  return std::make_unique<sheet_rows>(handle_, rows, columns);
}

}  // namespace items
