#pragma once
// What the CSV and XLSX fuzz targets share: how a list reaches the reader
// (from memory, from a file, from a pipe) under small bounds, the reading
// of a whole list with the checks that hold for any list, and the round
// trip of records written into a list and read back.
//
// For any list: only items::error leaves the reader; the rows come
// numbered from 1, never more than the row bound, exactly as many as
// row_count() announced; every text of a row fits the field bound; a
// usable row has a keyword and an ID, and all its texts are valid UTF-8
// with no Excel damage in the ID; the batch's file name for its ID is
// safe; and the heap the reader holds stays within a small multiple of
// the input.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/item_reader.h"

namespace fuzz {

enum class list_source { memory, file, pipe };

// The bounds and the source that a flag byte asks for: bits 0-1 the field
// bound, bits 2-3 the row bound, bits 4-5 the input bound (each the
// tool's own or a small one), bits 6-7 the source.
struct list_setting {
  items::read_options options;
  list_source source = list_source::memory;
  // The reader's heap held to a multiple of the input; not for .xls, whose
  // libfreexl reads (and loses memory) in a process of its own in the
  // product, bounded there, and in this process in the fuzz build.
  bool heap_checked = true;
};
list_setting setting_from(std::uint8_t flags);

// A column choice from bits 0-2 of a value: none, by letters, by header
// names, odd spacing, a column past the list's end, or (7) the first line
// of the text, which is then taken off it.
std::string columns_from(std::uint8_t bits, std::string_view& text);

struct list_reading {
  std::optional<std::string> error;  // the items::error that stopped opening or reading
  bool opened = false;
  items::list_format format = items::list_format::csv;
  std::optional<std::uint64_t> row_count;
  std::vector<std::string> notices;
  std::size_t unread_lines = 0;
  std::size_t rows_read = 0;
  std::vector<items::item_row> rows;  // when asked to keep them
  std::uint64_t digest = 0;           // of everything above but the rows' count
};

// Opens the bytes as name and reads every row, checking what holds for
// any list (see above).
list_reading read_list(std::string_view bytes, const std::string& name, const list_setting& setting,
                       bool keep_rows = false);

// read_list, and for a list from a file the same bytes from memory too,
// which must read alike: the same rows, notices and errors.
list_reading read_list_both_ways(std::string_view bytes, const std::string& name, const list_setting& setting);

// Records written into a list under a header row naming the roles.
using record = std::vector<std::string>;
// The records of a fuzzed body: cut at 0x1E into records and at 0x1F into
// fields.
std::vector<record> records_from(std::string_view body);
struct written_list {
  std::vector<std::size_t> role_columns;   // keyword, gid, level, caption
  std::string keyword_header, gid_header;  // their header cells
  std::vector<record> records;             // the data, after the header
  std::vector<std::size_t> sources;        // the line or sheet row of each record
};

// The header row for records of this width: the role names (English or
// Chinese) at role_columns, others named x1, x2, ...
record header_row(std::size_t width, const std::vector<std::size_t>& role_columns, bool chinese);
// A field bound under the longest header name (12 bytes: 容错等级) would
// cut the header's cells, which then name nothing; the tool's own bound
// is 7089 bytes. Raises such a bound to fit them.
void fit_header_names(items::read_options& options);
// The roles' columns: the first four, turned by rotation.
std::vector<std::size_t> role_columns(std::size_t rotation);

// The records read back equal: one row each, in order, but for records
// with nothing in them, which are skipped; each role's text as written, cut
// at the field bound; the row usable exactly when its texts allow it. Or,
// when the list passes a bound, the reading fails with one of the errors
// the bounds call for: bound_errors (those the format checks first) or
// the row bound's.
void check_round_trip(const list_reading& read, const written_list& list, const items::read_options& options,
                      const std::string& name, std::vector<std::string> bound_errors);

}  // namespace fuzz
