#include "items/item_reader.h"

#include <cstring>
#include <deque>

#include "items/bound_messages.h"
#include "items/byte_source.h"
#include "items/csv_parser.h"
#include "items/encoding_detector.h"
#include "items/error.h"
#include "items/excel_damage.h"
#include "items/file_kind.h"
#include "items/gb18030_decoder.h"
#include "items/item_text.h"
#include "items/shared_strings.h"
#include "items/sheet_parser.h"
#include "items/utf8.h"
#include "items/workbook.h"
#include "items/zip_archive.h"

namespace items {

namespace {

// How much of a pipe is looked at to decide its encoding.
constexpr std::size_t pipe_look_ahead = 1 << 20;
// Bytes kept of a first-row cell that holds no data a row needs: enough
// for any header name.
constexpr std::size_t header_cell = 256;
// Rows of one cell (a sheet's title) looked past to find the header.
constexpr std::size_t most_title_rows = 5;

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
    if (piece.find('\0') != std::string_view::npos) throw error(binary_file_message(in_.name()));
    return piece;
  }

 private:
  byte_source& in_;
};

// A record with nothing in it, such as ",,," or a sheet row of formatted
// but empty cells, is skipped like an empty line.
bool is_row(const raw_record& r) noexcept { return !r.blank || !r.fault.empty(); }

std::size_t non_empty_fields(const raw_record& r) {
  std::size_t n = 0;
  for (const raw_field& f : r.fields) n += f.text.empty() ? 0 : 1;
  return n;
}

}  // namespace

struct item_reader::state {
  read_options options;
  byte_source bytes;
  list_format format = list_format::csv;
  text_encoding encoding = text_encoding::utf8;
  std::unique_ptr<chunk_source> text_check;  // a pipe's NUL check
  std::unique_ptr<chunk_source> decoder;     // GB18030 to UTF-8
  std::unique_ptr<zip_archive> zip;
  std::unique_ptr<zip_archive::entry> sheet_part;
  shared_strings strings;
  std::unique_ptr<record_source> records;
  column_map assigned;
  column_choice columns;
  column_filter keep;
  std::deque<raw_record> pending;
  std::vector<std::string> notices;
  std::optional<std::uint64_t> row_count;
  std::uint64_t ordinal = 0;

  explicit state(byte_source source, const read_options& o) : options(o), bytes(std::move(source)) {}

  const std::string& name() const { return bytes.name(); }
  std::uint64_t record_limit() const { return options.limits.rows + most_title_rows + 1; }

  void open();
  // Each returns the records counted beforehand, or 0 when they are not.
  std::uint64_t open_csv();
  std::uint64_t open_workbook();
  void choose_columns_from_first_rows(std::uint64_t records);
  std::optional<raw_record> next_record(const column_filter& filter);
  item_row make_row(const raw_record& r);
};

void item_reader::state::open() {
  assigned = parse_column_map(options.columns);
  const std::uint64_t records = identify(bytes) == file_kind::zip ? open_workbook() : open_csv();
  if (records > record_limit()) throw error(too_many_rows_message(name(), options.limits.rows));
  choose_columns_from_first_rows(records);
}

std::uint64_t item_reader::state::open_csv() {
  encoding_detector detector;
  std::uint64_t records = 0;
  bool counted = false;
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
    csv_parser counter(gb18030_known ? static_cast<chunk_source&>(decoded.emplace(seen)) : seen);
    const column_filter nothing;
    while (const std::optional<raw_record> r = counter.next(nothing)) {
      if (is_row(*r) && ++records > record_limit()) break;
    }
    if (records <= record_limit()) detector.finish();
    counted = true;
    bytes.rewind();
  } else {
    detector.feed(bytes.head(pipe_look_ahead));
  }
  if (detector.first_nul()) throw error(binary_file_message(name()));
  switch (options.encoding) {
    case encoding_choice::automatic:
      encoding = detector.decision();
      if (encoding == text_encoding::gb18030) notices.push_back("read as GB18030");
      break;
    case encoding_choice::utf8:
      encoding = text_encoding::utf8;
      break;
    case encoding_choice::gb18030:
      encoding = text_encoding::gb18030;
      break;
  }
  chunk_source* text = &bytes;
  if (!bytes.can_rewind()) {
    text_check = std::make_unique<text_only_source>(bytes);
    text = text_check.get();
  }
  if (encoding == text_encoding::gb18030) {
    decoder = std::make_unique<gb18030_decoder>(*text);
    text = decoder.get();
  }
  this->records = std::make_unique<csv_parser>(*text);
  if (counted) row_count = records;
  return records;
}

std::uint64_t item_reader::state::open_workbook() {
  format = list_format::xlsx;
  if (!bytes.can_rewind()) throw error(name() + ": a workbook can be read from a file only, not from a pipe");
  zip = std::make_unique<zip_archive>(bytes);
  require_workbook(*zip);
  const workbook book(*zip);
  const sheet_entry& sheet = book.choose(options.sheet);
  std::size_t worksheets = 0;
  for (const sheet_entry& s : book.sheets()) worksheets += s.worksheet ? 1 : 0;
  if (worksheets > 1 && options.sheet.empty()) notices.push_back("read the sheet \"" + sheet.name + "\"");

  const std::uint64_t limit = options.limits.input_bytes;
  const std::string too_large = too_large_unpacked_message(name(), limit);
  const std::size_t tag = options.limits.xml_tag_bytes;
  std::uint64_t used = 0;
  if (book.shared_strings_part() && zip->has(*book.shared_strings_part())) {
    const std::string& table = *book.shared_strings_part();
    zip_archive::entry part = zip->open(table, limit, too_large);
    strings = shared_strings(part, options.limits.field_bytes + 1, xml_bounds{limit, tag}, name(), table);
    used = std::max(part.read(), strings.parsed());
  }
  if (!zip->has(sheet.part)) throw error(name() + " is damaged: it has no " + sheet.part);
  // The sheet is parsed once, as its rows are read, so its rows are not
  // known beforehand and their bound is kept while reading.
  sheet_part = std::make_unique<zip_archive::entry>(zip->open(sheet.part, limit - used, too_large));
  this->records = std::make_unique<sheet_parser>(*sheet_part, strings, options.limits.field_bytes,
                                                 xml_bounds{limit - used, tag}, name(), sheet.part);
  return 0;
}

std::optional<raw_record> item_reader::state::next_record(const column_filter& filter) {
  for (;;) {
    std::optional<raw_record> r = records->next(filter);
    if (!r || is_row(*r)) return r;
  }
}

void item_reader::state::choose_columns_from_first_rows(std::uint64_t records) {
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
  // A title above the header (one cell, often merged across the sheet) is
  // looked past.
  std::optional<raw_record> first = next_record(scan);
  while (first && first->fault.empty() && non_empty_fields(*first) == 1 && !is_header_row(*first, assigned) &&
         pending.size() < most_title_rows) {
    pending.push_back(std::move(*first));
    first = next_record(scan);
  }
  const std::size_t titles = pending.size();
  try {
    columns = choose_columns(first ? &*first : nullptr, assigned);
  } catch (const error& e) {
    throw error(name() + ": " + e.what());
  }
  // Columns past a spreadsheet's last are not read: a header whose names
  // lie there is not found, and its row is no list by position either.
  if (!columns.has_header && first && first->width > column_filter::max_columns)
    throw error(name() + ": its first row has " + grouped(first->width) + " columns, and only the first " +
                grouped(column_filter::max_columns) +
                " are read, as many as a spreadsheet has; move the keyword and ID columns to the front");
  if (columns.has_header) {
    pending.clear();
    if (row_count) *row_count = records - titles - 1;
    if (titles > 0)
      notices.push_back(titles == 1 ? "skipped the title row above the header"
                                    : "skipped the " + std::to_string(titles) + " title rows above the header");
  } else if (first) {
    pending.push_back(std::move(*first));
  }
  if (row_count && *row_count > options.limits.rows) throw error(too_many_rows_message(name(), options.limits.rows));

  for (const column_role role : all_roles) {
    if (const std::optional<std::size_t> column = columns.of(role)) {
      if (*column >= keep.caps.size()) keep.caps.resize(*column + 1, 0);
      keep.caps[*column] = field;
    }
  }
}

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
  row.keyword = cell(columns.keyword).text;
  row.gid = cell(columns.gid).text;
  if (columns.level && !cell(columns.level).text.empty()) row.level = cell(columns.level).text;
  if (columns.caption && !cell(columns.caption).text.empty()) row.caption = cell(columns.caption).text;

  if (!r.fault.empty()) {
    row.fault = r.fault;
    return row;
  }
  if (columns.by_position && (r.width < 2 || r.width > 3)) {
    row.fault = "expected keyword,gid or keyword,gid,level, found " + std::to_string(r.width) +
                (r.width == 1 ? " field" : " fields");
    return row;
  }
  const char* encoding_name = format == list_format::csv && encoding == text_encoding::gb18030 ? "GB18030" : "UTF-8";
  for (const column_role role : all_roles) {
    const std::optional<std::size_t> column = columns.of(role);
    if (!column) continue;
    const raw_field& f = cell(column);
    if (f.too_long) {
      row.fault = columns.label(*column) + ": longer than " + grouped(options.limits.field_bytes) +
                  " bytes, more than any QR code holds";
      return row;
    }
    if (!is_utf8(f.text)) {
      row.fault = columns.label(*column) + ": the text is not valid " + encoding_name + "; save the list as CSV UTF-8";
      return row;
    }
    if (f.error_value) {
      row.fault = columns.label(*column) + ": the cell shows the error " + f.text;
      return row;
    }
  }
  for (const column_role role : {column_role::keyword, column_role::gid}) {
    const std::optional<std::size_t> column = columns.of(role);
    if (std::optional<std::string> fault = item_text_fault(columns.label(*column), cell(column).text, "every row")) {
      row.fault = std::move(*fault);
      return row;
    }
  }
  // Lists pasted together repeat their header; it is no item. A column
  // chosen past the header's last cell has an empty cell there.
  const auto header_name = [&](std::size_t column) {
    return column < columns.header.size() ? normalised_header(columns.header[column]) : std::string();
  };
  if (columns.has_header && normalised_header(row.keyword) == header_name(*columns.keyword) &&
      normalised_header(row.gid) == header_name(*columns.gid)) {
    row.fault = "this row repeats the header row";
    return row;
  }
  if (const std::optional<std::string> damage = excel_damage(row.gid)) {
    row.fault = columns.label(*columns.gid) + ": " + *damage;
    return row;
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
  auto s = std::make_unique<state>(byte_source::from_memory(std::move(bytes), name, options.limits.input_bytes), options);
  s->open();
  return item_reader(std::move(s));
}

std::optional<item_row> item_reader::next() {
  state& s = *s_;
  std::optional<raw_record> r;
  if (!s.pending.empty()) {
    r = std::move(s.pending.front());
    s.pending.pop_front();
  } else {
    r = s.next_record(s.keep);
  }
  if (!r) return std::nullopt;
  if (s.ordinal >= s.options.limits.rows) throw error(too_many_rows_message(s.name(), s.options.limits.rows));
  return s.make_row(*r);
}

list_format item_reader::format() const noexcept { return s_->format; }
const std::vector<std::string>& item_reader::notices() const noexcept { return s_->notices; }
const column_choice& item_reader::columns() const noexcept { return s_->columns; }
std::optional<std::uint64_t> item_reader::row_count() const noexcept { return s_->row_count; }
std::size_t item_reader::unread_lines() const noexcept { return s_->records->unread_lines(); }

}  // namespace items
