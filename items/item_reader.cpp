#include "items/item_reader.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>

#include "items/byte_source.h"
#include "items/column_names.h"
#include "items/csv_parser.h"
#include "items/encoding_detector.h"
#include "items/error.h"
#include "items/excel_damage.h"
#include "items/file_kind.h"
#include "items/gb18030_decoder.h"
#include "items/item_text.h"
#include "items/shared_strings.h"
#include "items/row_numbers.h"
#include "items/separator.h"
#include "items/ods_content.h"
#include "items/ods_sheet.h"
#include "items/sheet_parser.h"
#include "items/utf16_decoder.h"
#include "items/utf8.h"
#include "items/workbook.h"
#include "items/xls_book.h"
#include "items/zip_archive.h"

namespace items {

namespace {

// How much of a pipe is looked at to decide its encoding.
constexpr std::size_t pipe_look_ahead = 1 << 20;
// How much of a text is looked at to find its separator: more than the
// first lines the separator is found from.
constexpr std::size_t separator_look_ahead = 64 << 10;
// Bytes kept of a first-row cell that holds no data a row needs: enough
// for any header name.
constexpr std::size_t header_cell = 256;
// Rows of one cell (a sheet's title) looked past to find the header.
constexpr std::size_t most_title_rows = 5;
// The share of the input budget an OpenDocument spreadsheet's rows may
// take in memory, so that its content.xml is read once.
constexpr std::uint64_t ods_kept_share = 8;

// A sheet's rows with what they are read from.
class held_sheet final : public record_source {
 public:
  std::optional<raw_record> next(const column_filter& keep) override { return rows->next(keep); }

  std::unique_ptr<zip_archive::entry> part;
  std::unique_ptr<xls_book> book;
  std::unique_ptr<record_source> rows;
};

// The names of an OpenDocument spreadsheet's tables alone, no rows kept.
std::vector<std::string> ods_tables(const zip_archive& zip, const limits& bounds, const findings::finding& too_large) {
  zip_archive::entry part = zip.open(ods_sheet::part, bounds.input_bytes, too_large);
  ods_sheet all(part, std::nullopt, bounds.field_bytes, xml_bounds{bounds.input_bytes, bounds.xml_tag_bytes},
                zip.name());
  const column_filter nothing;
  while (all.next(nothing)) {
  }
  return all.table_names();
}

// Passes pieces on and shows them to the encoding detector.
class detected_source final : public chunk_source {
 public:
  detected_source(chunk_source& in, encoding_detector& detector) : in_(in), detector_(detector) {}
  std::string_view next_chunk() override {
    const std::string_view piece = in_.next_chunk();
    detector_.feed(piece);
    return piece;
  }

 private:
  chunk_source& in_;
  encoding_detector& detector_;
};

// Refuses a NUL byte past what was looked at ahead (a pipe).
class text_only_source final : public chunk_source {
 public:
  explicit text_only_source(byte_source& in) : in_(in) {}
  std::string_view next_chunk() override {
    const std::string_view piece = in_.next_chunk();
    if (piece.find('\0') != std::string_view::npos) throw binary_file(in_.name());
    return piece;
  }

 private:
  byte_source& in_;
};

// A record with nothing in it, such as ",,," or a sheet row of formatted
// but empty cells, is skipped like an empty line.
bool is_row(const raw_record& r) noexcept { return !r.blank || r.fault; }

// A first row that reads as keyword,gid: an ID cell with a digit.
bool looks_like_item(const raw_record& r) {
  const raw_field* gid = r.field(1);
  return gid && gid->text.find_first_of("0123456789") != std::string::npos;
}

std::size_t non_empty_fields(const raw_record& r) {
  std::size_t n = 0;
  for (const raw_field& f : r.fields) n += f.text.empty() ? 0 : 1;
  return n;
}

// A one-cell line such as "version 1.00" that 淘宝助理 writes above its
// header.
bool is_version_row(const raw_record& r) {
  for (const raw_field& f : r.fields) {
    if (f.text.empty()) continue;
    const std::string lower = normalised_header(f.text);
    std::string_view rest;
    if (lower.starts_with("version")) {
      rest = std::string_view(lower).substr(7);
    } else if (lower.starts_with("版本")) {
      rest = std::string_view(lower).substr(6);
    } else {
      return false;
    }
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == ':' || rest.front() == 'v')) rest.remove_prefix(1);
    if (rest.starts_with("\xEF\xBC\x9A")) rest.remove_prefix(3);  // full-width colon
    return !rest.empty() && rest.front() >= '0' && rest.front() <= '9' &&
           rest.find_first_not_of("0123456789.") == std::string_view::npos;
  }
  return false;
}

// The first row and the title rows above it: a title above the header
// (one cell, often merged across the sheet) is looked past.
std::optional<raw_record> first_row(record_source& records, const column_filter& scan, const column_map& assigned,
                                    std::deque<raw_record>& titles) {
  const auto next = [&] {
    for (;;) {
      std::optional<raw_record> r = records.next(scan);
      if (!r || is_row(*r)) return r;
    }
  };
  std::optional<raw_record> first = next();
  while (first && !first->fault && non_empty_fields(*first) == 1 && !is_header_row(*first, assigned) &&
         titles.size() < most_title_rows) {
    titles.push_back(std::move(*first));
    first = next();
  }
  return first;
}

// A record's cells as header names are compared: the first bytes (as many
// as every pass keeps), trimmed, A-Z lowered.
std::string cell_name(const raw_record& r, std::size_t column, std::size_t bytes) {
  const raw_field* f = r.field(column);
  return f ? normalised_header(std::string_view(f->text).substr(0, bytes)) : std::string();
}

std::vector<std::string> cell_names(const raw_record& r, std::size_t bytes) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < r.fields.size(); ++i) names.push_back(cell_name(r, i, bytes));
  while (!names.empty() && names.back().empty()) names.pop_back();
  return names;
}

// Whether a record repeats the header (lists joined together).
bool repeats(const raw_record& r, const std::vector<std::string>& header, std::size_t bytes) {
  if (r.fault || header.empty()) return false;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (cell_name(r, i, bytes) != header[i]) return false;
  }
  return true;
}

// The records of a list, the header's repeats among them counted too, so
// that the rows announced are the rows given. The header is the first
// record past the titles, found as the columns are chosen (names: the
// filter they are chosen with); the repeats count only when it is one.
struct record_count {
  std::uint64_t records = 0;
  std::uint64_t header_repeats = 0;  // a second header line under the header counted too
};

record_count count_records(record_source& source, std::uint64_t limit, const column_filter& names,
                           const column_map& assigned, std::size_t name_bytes) {
  record_count count;
  std::optional<std::vector<std::string>> header;
  std::optional<column_choice> columns;  // the header's, while the row under it is to come
  std::size_t titles = 0;
  while (const std::optional<raw_record> r = source.next(names)) {
    if (!is_row(*r)) continue;
    if (++count.records > limit) break;
    if (header) {
      const bool repeat = repeats(*r, *header, name_bytes);
      count.header_repeats += repeat || (columns && is_second_header(*r, *columns)) ? 1 : 0;
      if (!repeat) columns.reset();
    } else if (!r->fault && non_empty_fields(*r) == 1 && !is_header_row(*r, assigned) && titles < most_title_rows) {
      ++titles;
    } else {
      header = cell_names(*r, name_bytes);
      try {
        columns = choose_columns(&*r, assigned);
      } catch (const std::exception&) {
        // Said when the columns are chosen for reading.
      }
    }
  }
  return count;
}

}  // namespace

struct item_reader::state {
  read_options options;
  byte_source bytes;
  list_format format = list_format::csv;
  text_encoding encoding = text_encoding::utf8;
  char separator = ',';
  const char* text_name = "UTF-8";           // the encoding read, for messages
  std::unique_ptr<chunk_source> text_check;  // a pipe's NUL check
  std::unique_ptr<chunk_source> decoder;     // GB18030 or UTF-16 to UTF-8
  std::unique_ptr<zip_archive> zip;
  std::unique_ptr<ods_content> ods;  // its rows kept, when they fit
  std::vector<sheet_entry> sheets;   // of a workbook
  std::uint64_t strings_read = 0;    // bytes of an XLSX's shared strings, off the budget
  std::string sheet_name;            // the one read
  shared_strings strings;
  std::unique_ptr<record_source> records;
  column_map assigned;
  column_choice columns;
  column_filter keep;
  std::deque<raw_record> pending;
  std::vector<findings::finding> notices;
  std::optional<std::uint64_t> row_count;
  std::uint64_t ordinal = 0;
  // The header again inside the list (lists joined with cat): skipped, and
  // said in one notice that grows.
  row_numbers repeated_headers;
  std::size_t repeated_notice = 0;
  std::vector<std::string> header_names;  // as cell_name reads them
  std::uint64_t header_repeats = 0;       // counted before reading
  bool under_header = false;              // while the row under the header is to be read

  explicit state(byte_source source, const read_options& o) : options(o), bytes(std::move(source)) {}

  const std::string& name() const { return bytes.name(); }
  std::uint64_t record_limit() const { return options.limits.rows + most_title_rows + 1; }
  // Bytes of a cell compared with the header's: what every pass keeps.
  std::size_t name_bytes() const { return std::min(header_cell, options.limits.field_bytes); }

  void open();
  // Each returns the records counted beforehand, or 0 when they are not.
  std::uint64_t open_csv();
  std::uint64_t open_utf16(bool big_endian);
  void choose_separator(std::string_view head);
  std::uint64_t open_zip();
  std::uint64_t open_xls();
  std::uint64_t open_book();
  // first_rows: only the first rows are read, to look at the header.
  std::unique_ptr<record_source> open_sheet(std::size_t index, bool first_rows = false) const;
  findings::finding too_large() const {
    return bound_finding(findings::kind::list_unpacks_too_large, name(), options.limits.input_bytes);
  }
  findings::finding too_many_rows() const {
    return bound_finding(findings::kind::list_too_many_rows, name(), options.limits.rows);
  }
  void choose_columns_from_first_rows(std::uint64_t records);
  column_filter first_rows_filter() const;
  column_error with_sheet_hint(column_error e) const;
  std::optional<raw_record> next_record(const column_filter& filter);
  item_row make_row(const raw_record& r);
  bool repeats_header(const raw_record& r);
  bool second_header(const raw_record& r);
};

void item_reader::state::open() {
  assigned = parse_column_map(options.columns);
  std::uint64_t records = 0;
  switch (identify(bytes)) {
    case file_kind::zip: records = open_zip(); break;
    case file_kind::xls: records = open_xls(); break;
    case file_kind::text: records = open_csv(); break;
  }
  if (records > record_limit()) throw error(too_many_rows());
  choose_columns_from_first_rows(records);
}

void item_reader::state::choose_separator(std::string_view head) {
  if (options.separator != '\0') {
    separator = options.separator;
  } else {
    const separator_guess guess = guess_separator(head);
    if (!guess.sure) {
      // Guessing wrong would make codes of the wrong IDs on every row.
      findings::finding f = list_finding(findings::kind::list_separator_unclear, name());
      for (const char s : guess.seen) {
        if (!f.text.empty()) f.text += '\n';
        f.text += separator_name(s);
      }
      throw error(std::move(f));
    }
    separator = guess.separator;
  }
  if (options.separator == '\0' && separator != ',')
    notices.push_back(list_finding(
        separator == '\t' ? findings::kind::list_separated_by_tabs : findings::kind::list_separated_by_semicolons, {}));
}

// UTF-16 with a byte-order mark (Excel's "Unicode Text"): the mark says
// what it is, whatever the encoding chosen.
std::uint64_t item_reader::state::open_utf16(bool big_endian) {
  notices.push_back(list_finding(findings::kind::list_read_as_utf16, {}));
  text_name = "UTF-16";
  choose_separator(utf16_to_utf8(bytes.head(separator_look_ahead), big_endian));
  std::uint64_t records = 0;
  if (bytes.can_rewind()) {
    utf16_decoder counted(bytes, big_endian);
    csv_parser counter(counted, separator);
    const record_count count = count_records(counter, record_limit(), first_rows_filter(), assigned, name_bytes());
    records = count.records;
    header_repeats = count.header_repeats;
    bytes.rewind();
    row_count = records;
  }
  decoder = std::make_unique<utf16_decoder>(bytes, big_endian);
  this->records = std::make_unique<csv_parser>(*decoder, separator);
  return records;
}

std::uint64_t item_reader::state::open_csv() {
  const std::string_view start = bytes.head(4);
  if (start.starts_with(utf16le_byte_order_mark) || start.starts_with(utf16be_byte_order_mark))
    return open_utf16(start.starts_with(utf16be_byte_order_mark));
  choose_separator(bytes.head(separator_look_ahead));
  encoding_detector detector;
  std::uint64_t records = 0;
  bool counted = false;
  bool counted_decoded = false;
  if (bytes.can_rewind()) {
    // The first pass: every byte seen by the detector, every record
    // counted (a record's breaks are the same in GB18030 as in UTF-8).
    // Text known to be GB18030 already is counted as the second pass reads
    // it, decoded: a byte-order mark at its start reads differently then.
    detected_source seen(bytes, detector);
    const bool gb18030_known = options.encoding == encoding_choice::gb18030 ||
                               (options.encoding == encoding_choice::automatic &&
                                bytes.head(gb18030_byte_order_mark.size()) == gb18030_byte_order_mark);
    std::optional<gb18030_decoder> decoded;
    csv_parser counter(gb18030_known ? static_cast<chunk_source&>(decoded.emplace(seen)) : seen, separator);
    const record_count count = count_records(counter, record_limit(), first_rows_filter(), assigned, name_bytes());
    records = count.records;
    header_repeats = count.header_repeats;
    counted_decoded = gb18030_known;
    if (records <= record_limit()) detector.finish();
    counted = true;
    bytes.rewind();
  } else {
    detector.feed(bytes.head(pipe_look_ahead));
  }
  if (detector.first_nul()) throw binary_file(name());
  // Two lists joined, one UTF-8 and one GB18030: read as one, the rows of
  // the other would silently become other characters.
  if (options.encoding == encoding_choice::automatic && detector.mixed()) {
    findings::finding f = list_finding(findings::kind::list_mixed_encodings, name(), detector.utf8_lines().text());
    f.text = detector.gb18030_lines().text();
    throw error(std::move(f));
  }
  switch (options.encoding) {
    case encoding_choice::automatic:
      if (detector.unclear()) throw error(list_finding(findings::kind::list_encoding_unclear, name()));
      encoding = detector.decision();
      if (encoding == text_encoding::gb18030) notices.push_back(list_finding(findings::kind::list_read_as_gb18030, {}));
      break;
    case encoding_choice::utf8: encoding = text_encoding::utf8; break;
    case encoding_choice::gb18030: encoding = text_encoding::gb18030; break;
  }
  chunk_source* text = &bytes;
  if (!bytes.can_rewind()) {
    text_check = std::make_unique<text_only_source>(bytes);
    text = text_check.get();
  }
  if (counted && encoding == text_encoding::gb18030 && !counted_decoded) {
    // The header's repeats are told by the text, which the first pass did
    // not have: counted again, decoded.
    gb18030_decoder decoded(bytes);
    csv_parser counter(decoded, separator);
    const record_count count = count_records(counter, record_limit(), first_rows_filter(), assigned, name_bytes());
    records = count.records;
    header_repeats = count.header_repeats;
    bytes.rewind();
  }
  if (encoding == text_encoding::gb18030) {
    text_name = "GB18030";
    decoder = std::make_unique<gb18030_decoder>(*text);
    text = decoder.get();
  }
  this->records = std::make_unique<csv_parser>(*text, separator);
  if (counted) row_count = records;
  return records;
}

std::uint64_t item_reader::state::open_zip() {
  if (!bytes.can_rewind()) throw error(list_finding(findings::kind::workbook_from_pipe, name()));
  zip = std::make_unique<zip_archive>(bytes);
  if (require_workbook(*zip) == workbook_kind::ods) {
    format = list_format::ods;
    if (!zip->has(ods_sheet::part))
      throw error(list_finding(findings::kind::workbook_part_missing, name(), std::string(ods_sheet::part)));
    // content.xml read once: every row of the table that may be the one
    // read (the first, or those named like the one asked for), the first
    // rows of the others for a hint, and the names of all.
    const std::string& wanted = options.sheet;
    const auto whole = [&](std::size_t index, const std::string& table) {
      return wanted.empty() ? index == 0 : table == wanted || normalised_header(table) == normalised_header(wanted);
    };
    zip_archive::entry part = zip->open(ods_sheet::part, options.limits.input_bytes, too_large());
    ods =
        std::make_unique<ods_content>(part, whole, wanted.empty() ? most_title_rows + 1 : 0, options.limits.field_bytes,
                                      xml_bounds{options.limits.input_bytes, options.limits.xml_tag_bytes}, name(),
                                      options.limits.input_bytes / ods_kept_share);
    for (const std::string& table : ods->table_names()) sheets.push_back({table, "", true, false});
    return open_book();
  }
  format = list_format::xlsx;
  const workbook book(*zip);
  sheets = book.sheets();
  if (book.shared_strings_part() && zip->has(*book.shared_strings_part())) {
    const std::string& table = *book.shared_strings_part();
    zip_archive::entry part = zip->open(table, options.limits.input_bytes, too_large());
    strings = shared_strings(part, options.limits.field_bytes + 1,
                             xml_bounds{options.limits.input_bytes, options.limits.xml_tag_bytes}, name(), table);
    strings_read = std::max(part.read(), strings.parsed());
  }
  return open_book();
}

std::uint64_t item_reader::state::open_xls() {
  format = list_format::xls;
  if (!bytes.can_rewind()) throw error(list_finding(findings::kind::workbook_from_pipe, name()));
  const xls_book book(bytes);
  for (const std::string& sheet : book.sheet_names()) sheets.push_back({sheet, "", true, false});
  return open_book();
}

// The sheet chosen and opened. It is parsed once, as its rows are read, so
// its rows are not known beforehand and their bound is kept while reading.
std::uint64_t item_reader::state::open_book() {
  const sheet_entry& sheet = choose_sheet(sheets, options.sheet, name());
  sheet_name = sheet.name;
  const std::size_t index = static_cast<std::size_t>(&sheet - sheets.data());
  std::size_t worksheets = 0;
  for (const sheet_entry& s : sheets) worksheets += s.worksheet ? 1 : 0;
  if (worksheets > 1 && options.sheet.empty())
    notices.push_back(list_finding(findings::kind::list_read_sheet, {}, sheet.name));
  this->records = open_sheet(index);
  return 0;
}

std::unique_ptr<record_source> item_reader::state::open_sheet(std::size_t index, bool first_rows) const {
  auto held = std::make_unique<held_sheet>();
  const std::uint64_t limit = options.limits.input_bytes;
  const std::size_t field = options.limits.field_bytes;
  switch (format) {
    case list_format::xlsx: {
      const std::string& part = sheets[index].part;
      if (!zip->has(part)) throw error(list_finding(findings::kind::workbook_part_missing, name(), part));
      held->part = std::make_unique<zip_archive::entry>(zip->open(part, limit - strings_read, too_large()));
      held->rows = std::make_unique<sheet_parser>(
          *held->part, strings, field, xml_bounds{limit - strings_read, options.limits.xml_tag_bytes}, name(), part);
      break;
    }
    case list_format::ods:
      if (ods) {
        if (std::unique_ptr<record_source> kept = ods->rows(index, !first_rows)) return kept;
      }
      // Too large to keep: read again, a row at a time.
      held->part = std::make_unique<zip_archive::entry>(zip->open(ods_sheet::part, limit, too_large()));
      held->rows = std::make_unique<ods_sheet>(*held->part, index, field,
                                               xml_bounds{limit, options.limits.xml_tag_bytes}, name());
      break;
    case list_format::xls:
      // A book of its own: a book reads one sheet at a time.
      held->book = std::make_unique<xls_book>(bytes);
      held->rows = held->book->open(index);
      break;
    case list_format::csv: break;
  }
  return held;
}

std::optional<raw_record> item_reader::state::next_record(const column_filter& filter) {
  for (;;) {
    std::optional<raw_record> r = records->next(filter);
    if (!r || is_row(*r)) return r;
  }
}

// Lists joined together repeat their header; it is no item.
bool item_reader::state::repeats_header(const raw_record& r) {
  if (!columns.has_header || !repeats(r, header_names, name_bytes())) return false;
  repeated_headers.add(r.source);
  findings::finding notice = list_finding(
      format == list_format::csv ? findings::kind::list_header_repeated : findings::kind::sheet_header_repeated, {});
  notice.text = repeated_headers.text();
  notice.count = repeated_headers.count();
  if (repeated_headers.count() == 1) {
    repeated_notice = notices.size();
    notices.push_back(std::move(notice));
  } else {
    notices[repeated_notice] = std::move(notice);
  }
  return true;
}

// A second header line under the first, in other words: no item.
bool item_reader::state::second_header(const raw_record& r) {
  if (!under_header) return false;
  under_header = false;
  if (!is_second_header(r, columns)) return false;
  findings::finding notice = list_finding(findings::kind::list_second_header, {});
  notice.part = trimmed_header(r.field(*columns.keyword)->text);
  notice.other = trimmed_header(r.field(*columns.gid)->text);
  notice.line = r.source;
  notices.push_back(std::move(notice));
  return true;
}

column_filter item_reader::state::first_rows_filter() const {
  const std::size_t field = options.limits.field_bytes;
  column_filter scan;
  scan.caps.assign(3, field);
  scan.other_cap = header_cell;
  for (const column_map_entry& e : assigned) {
    if (const std::optional<std::size_t> column = column_index(e.column)) {
      if (*column >= scan.caps.size()) scan.caps.resize(*column + 1, header_cell);
      scan.caps[*column] = field;
    }
  }
  return scan;
}

// Another sheet whose header has both columns, for a workbook whose first
// sheet has none: named in the error with how to choose it.
column_error item_reader::state::with_sheet_hint(column_error e) const {
  std::size_t worksheets = 0;
  for (const sheet_entry& s : sheets) worksheets += s.worksheet ? 1 : 0;
  if (worksheets < 2) return e;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const sheet_entry& s = sheets[i];
    if (!s.worksheet || s.name == sheet_name) continue;
    try {
      const std::unique_ptr<record_source> other = open_sheet(i, true);
      std::deque<raw_record> titles;
      const std::optional<raw_record> first = first_row(*other, first_rows_filter(), assigned, titles);
      if (!first || !is_header_row(*first, assigned)) continue;
      (void)choose_columns(&*first, assigned);
    } catch (const std::exception&) {
      continue;
    }
    findings::finding f = list_finding(findings::kind::sheet_without_header, name(), sheet_name);
    for (const std::string& cell : e.cells) f.text += (f.text.empty() ? "" : "\n") + cell;
    f.other = s.name;
    column_error hinted(std::move(f), e.cells, e.suggestion);
    hinted.sheet = s.name;
    return hinted;
  }
  return e;
}

void item_reader::state::choose_columns_from_first_rows(std::uint64_t records) {
  const std::size_t field = options.limits.field_bytes;
  const column_filter scan = first_rows_filter();
  std::optional<raw_record> first = first_row(*this->records, scan, assigned, pending);
  const std::size_t titles = pending.size();
  try {
    columns = choose_columns(first ? &*first : nullptr, assigned);
    // A first sheet of notes, or none, before the sheet of items.
    if (format != list_format::csv && options.sheet.empty() && !columns.has_header &&
        (!first || !looks_like_item(*first))) {
      // What the sheet starts with, a title looked past included.
      std::vector<std::string> cells;
      const raw_record* start = !pending.empty() ? &pending.front() : first ? &*first : nullptr;
      if (start) {
        for (const raw_field& f : start->fields) {
          if (!f.text.empty()) cells.emplace_back(trimmed_header(f.text));
        }
      }
      column_error e = with_sheet_hint(
          column_error(list_finding(findings::kind::sheet_without_header, name()), std::move(cells), ""));
      if (!e.sheet.empty()) throw e;
    }
  } catch (const column_error& e) {
    if (!e.sheet.empty()) throw;
    findings::finding f = e.found();
    f.file = name();
    column_error named(std::move(f), e.cells, e.suggestion);
    named.keyword_found = e.keyword_found;
    named.gid_found = e.gid_found;
    if (format != list_format::csv && options.sheet.empty()) named = with_sheet_hint(std::move(named));
    throw named;
  } catch (const error& e) {
    findings::finding f = e.found();
    f.file = name();
    throw error(std::move(f));
  }
  // Columns past a spreadsheet's last are not read: a header whose names
  // lie there is not found, and its row is no list by position either.
  if (!columns.has_header && first && first->width > column_filter::max_columns) {
    findings::finding f = bound_finding(findings::kind::list_too_wide, name(), column_filter::max_columns);
    f.count = first->width;
    throw error(std::move(f));
  }
  if (columns.has_header) {
    header_names = cell_names(*first, name_bytes());
    if (row_count) *row_count = records - titles - 1 - header_repeats;
    under_header = true;
    std::size_t plain_titles = 0;
    for (const raw_record& title : pending) {
      if (!is_version_row(title)) {
        ++plain_titles;
        continue;
      }
      findings::finding notice = list_finding(findings::kind::list_version_row, {});
      for (const raw_field& f : title.fields) {
        if (!f.text.empty()) notice.text = trimmed_header(f.text);
      }
      notices.push_back(std::move(notice));
    }
    pending.clear();
    if (plain_titles > 0) {
      findings::finding notice = list_finding(findings::kind::list_title_rows, {});
      notice.count = plain_titles;
      notices.push_back(std::move(notice));
    }
  } else if (first) {
    pending.push_back(std::move(*first));
  }
  if (row_count && *row_count > options.limits.rows) throw error(too_many_rows());

  // The header's cells are kept short, to tell its repeats.
  keep.caps.assign(header_names.size(), header_cell);
  for (const column_role role : all_roles) {
    if (const std::optional<std::size_t> column = columns.of(role)) {
      if (*column >= keep.caps.size()) keep.caps.resize(*column + 1, 0);
      keep.caps[*column] = field;
    }
  }
  // The row under the header, read now: a second header line there is
  // said with the list's other notices, before any row.
  if (under_header) {
    std::optional<raw_record> r = next_record(keep);
    const bool again = r && repeats(*r, header_names, name_bytes());
    if (r && (again || !second_header(*r))) pending.push_back(std::move(*r));
    under_header = false;
  }
}

namespace {

// A whole number of labels, 1 to largest_copies; spaces around it and a
// spreadsheet's ".0" are no fault.
std::optional<std::size_t> copies_of(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.ends_with(".0")) text.remove_suffix(2);
  std::size_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || n < 1 || n > largest_copies)
    return std::nullopt;
  return n;
}

}  // namespace

item_row item_reader::state::make_row(const raw_record& r) {
  item_row row;
  row.ordinal = ++ordinal;
  row.source = r.source;
  row.format = format;
  static const raw_field empty;
  auto cell = [&](std::optional<std::size_t> column) -> const raw_field& {
    const raw_field* f = column ? r.field(*column) : nullptr;
    return f ? *f : empty;
  };
  // A byte-order mark opening a cell is the start of a file that was
  // joined on: never part of a code.
  const auto text = [&](std::optional<std::size_t> column) {
    std::string_view t = cell(column).text;
    while (t.starts_with(utf8_byte_order_mark)) t.remove_prefix(utf8_byte_order_mark.size());
    return std::string(t);
  };
  row.keyword = text(columns.keyword);
  row.gid = text(columns.gid);
  if (columns.level && !text(columns.level).empty()) row.level = text(columns.level);
  if (columns.caption && !text(columns.caption).empty()) row.caption = text(columns.caption);

  // The row's fault, placed where the row is.
  const auto failed = [&](findings::finding f) {
    f.row = row.ordinal;
    if (f.line == 0) f.line = row.source;
    row.fault = std::move(f);
    return row;
  };
  if (r.fault) return failed(*r.fault);
  if (columns.by_position && (r.width < 2 || r.width > 3)) {
    findings::finding f;
    f.what = r.width == 1 ? findings::kind::row_one_field : findings::kind::row_many_fields;
    f.count = r.width;
    return failed(std::move(f));
  }
  for (const column_role role : all_roles) {
    const std::optional<std::size_t> column = columns.of(role);
    if (!column) continue;
    const raw_field& f = cell(column);
    if (f.too_long) {
      findings::finding fault = columns.in_column(findings::kind::cell_too_long, *column);
      fault.limit = options.limits.field_bytes;
      return failed(std::move(fault));
    }
    if (!is_utf8(f.text)) {
      findings::finding fault = columns.in_column(findings::kind::cell_not_text, *column);
      fault.detail = text_name;
      return failed(std::move(fault));
    }
    if (f.error_value) {
      findings::finding fault = columns.in_column(findings::kind::cell_error_value, *column);
      fault.text = f.text;
      return failed(std::move(fault));
    }
    if (f.unread_formula) return failed(columns.in_column(findings::kind::cell_formula_unread, *column));
    if (f.date_value && role == column_role::gid) {
      findings::finding fault = columns.in_column(findings::kind::id_date, *column);
      fault.text = f.text;
      return failed(std::move(fault));
    }
  }
  for (const column_role role : {column_role::keyword, column_role::gid}) {
    const std::size_t column = *columns.of(role);
    const std::string& value = role == column_role::keyword ? row.keyword : row.gid;
    if (std::optional<findings::finding> fault = cell_text_fault(value)) {
      columns.name_column(*fault, column);
      return failed(std::move(*fault));
    }
  }
  if (columns.copies && !text(columns.copies).empty()) {
    const std::optional<std::size_t> n = copies_of(text(columns.copies));
    if (!n) {
      findings::finding fault = columns.in_column(findings::kind::copies_unusable, *columns.copies);
      fault.text = text(columns.copies);
      fault.limit = largest_copies;
      return failed(std::move(fault));
    }
    row.copies = n;
  }
  if (const std::optional<findings::kind> damage = excel_damage(row.gid)) {
    findings::finding fault = columns.in_column(*damage, *columns.gid);
    fault.text = row.gid;
    return failed(std::move(fault));
  }
  return row;
}

item_reader::item_reader(std::unique_ptr<state> s) : s_(std::move(s)) {}
item_reader::item_reader(item_reader&&) noexcept = default;
item_reader& item_reader::operator=(item_reader&&) noexcept = default;
item_reader::~item_reader() = default;

item_reader item_reader::open_file(const std::string& path, const read_options& options,
                                   const std::string& name_in_messages) {
  const std::string& name = name_in_messages.empty() ? path : name_in_messages;
  auto s = std::make_unique<state>(byte_source::open_file(path, name, options.limits.input_bytes), options);
  s->open();
  return item_reader(std::move(s));
}

item_reader item_reader::from_memory(std::string bytes, const std::string& name, const read_options& options) {
  auto s =
      std::make_unique<state>(byte_source::from_memory(std::move(bytes), name, options.limits.input_bytes), options);
  s->open();
  return item_reader(std::move(s));
}

std::optional<item_row> item_reader::next() {
  state& s = *s_;
  std::optional<raw_record> r;
  do {
    if (!s.pending.empty()) {
      r = std::move(s.pending.front());
      s.pending.pop_front();
    } else {
      r = s.next_record(s.keep);
    }
    if (!r) return std::nullopt;
  } while (s.repeats_header(*r));
  if (s.ordinal >= s.options.limits.rows) throw error(s.too_many_rows());
  return s.make_row(*r);
}

namespace {

// The worksheets of the workbook in bytes (named path in findings).
std::vector<std::string> sheets_of(byte_source& bytes, const std::string& path, const limits& bounds) {
  std::vector<std::string> names;
  switch (identify(bytes)) {
    case file_kind::text: break;
    case file_kind::xls: names = xls_book(bytes).sheet_names(); break;
    case file_kind::zip: {
      const zip_archive zip(bytes);
      if (require_workbook(zip) == workbook_kind::ods)
        return ods_tables(zip, bounds, bound_finding(findings::kind::list_unpacks_too_large, path, bounds.input_bytes));
      const workbook book(zip);
      for (const sheet_entry& s : book.sheets()) {
        if (s.worksheet) names.push_back(s.name);
      }
      break;
    }
  }
  return names;
}

}  // namespace

std::vector<std::string> item_reader::worksheets(const std::string& path) {
  try {
    const limits bounds;
    byte_source bytes = byte_source::open_file(path, path, bounds.input_bytes);
    return sheets_of(bytes, path, bounds);
  } catch (const std::exception&) {
    return {};
  }
}

std::vector<std::string> item_reader::worksheets_in_memory(std::string bytes, const std::string& name) {
  try {
    const limits bounds;
    byte_source source = byte_source::from_memory(std::move(bytes), name, bounds.input_bytes);
    return sheets_of(source, name, bounds);
  } catch (const std::exception&) {
    return {};
  }
}

list_format item_reader::format() const noexcept { return s_->format; }
const std::vector<findings::finding>& item_reader::notices() const noexcept { return s_->notices; }
const column_choice& item_reader::columns() const noexcept { return s_->columns; }
std::optional<std::uint64_t> item_reader::row_count() const noexcept { return s_->row_count; }
std::size_t item_reader::unread_lines() const noexcept { return s_->records->unread_lines(); }

}  // namespace items
