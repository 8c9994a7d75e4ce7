#include "item_lists.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "batch_names.h"
#include "harness.h"
#include "items/error.h"
#include "wording/say.h"
#include "items/column_names.h"
#include "items/error.h"
#include "items/excel_damage.h"

namespace fuzz {

namespace {

constexpr std::size_t megabyte = std::size_t{1} << 20;
// The reader keeps a copy of a list in memory, its pieces, libzip's and
// expat's buffers, the first rows and the shared strings (bounded by the
// input), and the harness the rows when asked to.
constexpr std::size_t heap_allowance = 8 * megabyte;
constexpr std::size_t heap_per_input_byte = 16;
// A pipe takes this much without a reader.
constexpr std::size_t pipe_capacity = 64 * 1024;

// An open descriptor, closed at the end of the scope.
class descriptor {
 public:
  explicit descriptor(int fd) : fd_(fd) {}
  ~descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  descriptor(const descriptor&) = delete;
  descriptor& operator=(const descriptor&) = delete;
  int get() const noexcept { return fd_; }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) violated("the harness cannot write its list");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string fd_path(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Opens the list from where the setting says; the descriptors stay open
// while the reader reads.
items::item_reader open_list(std::string_view bytes, const std::string& name, const list_setting& setting,
                             std::vector<std::unique_ptr<descriptor>>& open) {
  const list_source source =
      setting.source == list_source::pipe && bytes.size() > pipe_capacity ? list_source::file : setting.source;
  switch (source) {
    case list_source::memory: break;
    case list_source::file: {
      auto& file = open.emplace_back(std::make_unique<descriptor>(::memfd_create("list", MFD_CLOEXEC)));
      if (file->get() < 0) violated("the harness cannot make a file");
      write_all(file->get(), bytes);
      return items::item_reader::open_file(fd_path(file->get()), setting.options, name);
    }
    case list_source::pipe: {
      int ends[2];
      if (::pipe2(ends, O_CLOEXEC) != 0) violated("the harness cannot make a pipe");
      auto& out = open.emplace_back(std::make_unique<descriptor>(ends[0]));
      descriptor in(ends[1]);
      write_all(in.get(), bytes);
      in.close();
      return items::item_reader::open_file(fd_path(out->get()), setting.options, name);
    }
  }
  return items::item_reader::from_memory(std::string(bytes), name, setting.options);
}

class digest {
 public:
  void text(std::string_view bytes) {
    for (const char c : bytes) value_ = (value_ ^ static_cast<unsigned char>(c)) * 1099511628211u;
    value_ = (value_ ^ 0xFF) * 1099511628211u;  // the end of a text
  }
  void number(std::uint64_t n) { text(std::to_string(n)); }
  void optional(const std::optional<std::string>& t) { text(t ? "+" + *t : std::string("-")); }
  std::uint64_t value() const noexcept { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037u;
};

std::string row_text(const items::item_row& row) {
  return wording::english(items::where(row)) + " keyword " + printable(row.keyword) + " gid " + printable(row.gid) +
         " level " + (row.level ? printable(*row.level) : "none") + " caption " +
         (row.caption ? printable(*row.caption) : "none") + " fault " +
         printable(row.fault ? wording::english(*row.fault) : std::string());
}

void check_row(const items::item_row& row, std::size_t index, items::list_format format,
               const items::read_options& options, std::size_t& last_source) {
  const auto fail = [&](std::string_view property) { violated(property, row_text(row)); };
  if (row.ordinal != index + 1) fail("rows are not numbered from 1 in order");
  if (row.format != format) fail("a row names another format than its list");
  if (format == items::list_format::csv && row.source <= last_source)
    fail("a CSV row does not start on a later line than the row before");
  last_source = row.source;
  const std::size_t bound = options.limits.field_bytes;
  for (const std::string* text :
       {&row.keyword, &row.gid, row.level ? &*row.level : nullptr, row.caption ? &*row.caption : nullptr}) {
    if (text && text->size() > bound) fail("a row's text is longer than the field bound");
  }
  if ((row.level && row.level->empty()) || (row.caption && row.caption->empty()))
    fail("a row has an empty level or caption instead of none");
  if (!row.usable()) return;
  if (row.keyword.empty() || row.gid.empty()) fail("a usable row lacks its keyword or item ID");
  for (const std::string* text :
       {&row.keyword, &row.gid, row.level ? &*row.level : nullptr, row.caption ? &*row.caption : nullptr}) {
    if (text && !valid_utf8(*text)) fail("a usable row's text is not valid UTF-8");
  }
  check_batch_file_names(row.gid, row.ordinal);
}

}  // namespace

list_setting setting_from(std::uint8_t flags) {
  static constexpr std::array<std::size_t, 4> field_bounds{items::largest_qr_field, 1, 12, 300};
  static constexpr std::array<std::uint64_t, 4> row_bounds{items::limits{}.rows, 1, 5, 40};
  static constexpr std::array<std::uint64_t, 4> input_bounds{items::limits{}.input_bytes, items::limits{}.input_bytes,
                                                             200, 5000};
  static constexpr std::array<list_source, 4> sources{list_source::memory, list_source::memory, list_source::file,
                                                      list_source::pipe};
  list_setting s;
  s.options.limits.field_bytes = field_bounds[flags & 3];
  s.options.limits.rows = row_bounds[flags >> 2 & 3];
  s.options.limits.input_bytes = input_bounds[flags >> 4 & 3];
  s.source = sources[flags >> 6 & 3];
  return s;
}

std::string columns_from(std::uint8_t bits, std::string_view& text) {
  static constexpr std::array<std::string_view, 7> choices{"",
                                                           "",
                                                           "keyword=B,gid=A",
                                                           "keyword=关键词, gid=宝贝ID",
                                                           "keyword=A,level=B,gid=C,caption=D",
                                                           " KEYWORD = a ,Gid= b ",
                                                           "keyword=A,gid=XFD"};
  if ((bits & 7) < choices.size()) return std::string(choices[bits & 7]);
  const std::size_t end = text.find('\n');
  const std::string line(text.substr(0, end));
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

list_reading read_list(std::string_view bytes, const std::string& name, const list_setting& setting, bool keep_rows) {
  list_reading out;
  digest d;
  const std::size_t heap_before = heap_in_use();
  const std::size_t heap_bound = heap_allowance + heap_per_input_byte * bytes.size();
  const auto check_heap = [&](std::string_view when) {
    const std::size_t now = heap_in_use();
    if (setting.heap_checked && heap_before > 0 && now > heap_before && now - heap_before > heap_bound)
      violated("the reader holds more memory than its input calls for",
               std::string(when) + ": " + std::to_string(now - heap_before) + " bytes for an input of " +
                   std::to_string(bytes.size()));
  };
  const items::read_options& options = setting.options;
  std::vector<std::unique_ptr<descriptor>> open;
  try {
    items::item_reader reader = open_list(bytes, name, setting, open);
    check_heap("after opening");
    out.opened = true;
    out.format = reader.format();
    out.row_count = reader.row_count();
    for (const findings::finding& n : reader.notices()) out.notices.push_back(wording::english(n));
    d.number(static_cast<std::uint64_t>(out.format));
    d.optional(out.row_count ? std::optional<std::string>(std::to_string(*out.row_count)) : std::nullopt);
    for (const std::string& n : out.notices) {
      if (n.empty()) violated("an empty notice");
      d.text(n);
    }
    d.text(reader.columns().describe());
    std::size_t last_source = 0;
    while (std::optional<items::item_row> row = reader.next()) {
      check_row(*row, out.rows_read, out.format, options, last_source);
      if (++out.rows_read > options.limits.rows) violated("more rows than the row bound", row_text(*row));
      if (out.rows_read % 64 == 0) check_heap("while reading rows");
      d.number(row->ordinal);
      d.number(row->source);
      d.text(row->keyword);
      d.text(row->gid);
      d.optional(row->level);
      d.optional(row->caption);
      d.text(row->fault ? wording::english(*row->fault) : std::string());
      if (keep_rows) out.rows.push_back(std::move(*row));
    }
    check_heap("at the end");
    out.unread_lines = reader.unread_lines();
    d.number(out.unread_lines);
  } catch (const items::error& e) {
    out.error = wording::english(e.found());
    if (out.error->empty()) violated("an error without a message");
  }
  d.optional(out.error);
  out.digest = d.value();
  if (!out.error && out.row_count && out.rows_read != *out.row_count)
    violated("row_count() announced another number of rows than the list gave",
             std::to_string(*out.row_count) + " announced, " + std::to_string(out.rows_read) + " read");
  return out;
}

list_reading read_list_both_ways(std::string_view bytes, const std::string& name, const list_setting& setting) {
  list_reading file = read_list(bytes, name, setting);
  if (setting.source != list_source::file) return file;
  list_setting from_memory = setting;
  from_memory.source = list_source::memory;
  const list_reading memory = read_list(bytes, name, from_memory);
  if (file.digest == memory.digest && file.rows_read == memory.rows_read) return file;
  const auto summary = [](const list_reading& r) {
    return std::to_string(r.rows_read) + " rows, " + (r.error ? "error " + printable(*r.error) : "no error");
  };
  violated("a file and the same bytes in memory read differently",
           "file: " + summary(file) + "\nmemory: " + summary(memory));
}

std::vector<record> records_from(std::string_view body) {
  std::vector<record> records;
  for (const std::string_view r : split(body, '\x1E')) {
    record fields;
    for (const std::string_view f : split(r, '\x1F')) fields.emplace_back(f);
    records.push_back(std::move(fields));
  }
  return records;
}

record header_row(std::size_t width, const std::vector<std::size_t>& role_columns, bool chinese) {
  static constexpr std::array<std::string_view, 4> english{"keyword", "gid", "level", "caption"};
  static constexpr std::array<std::string_view, 4> chinese_names{"关键词", "宝贝ID", "容错等级", "标题"};
  record header(std::max<std::size_t>(width, role_columns.size()));
  for (std::size_t i = 0; i < header.size(); ++i) header[i] = "x" + std::to_string(i + 1);
  for (std::size_t role = 0; role < role_columns.size(); ++role)
    header[role_columns[role]] = chinese ? chinese_names[role] : english[role];
  return header;
}

void fit_header_names(items::read_options& options) {
  constexpr std::size_t longest_header_name = std::string_view("容错等级").size();
  options.limits.field_bytes = std::max(options.limits.field_bytes, longest_header_name);
}

std::vector<std::size_t> role_columns(std::size_t rotation) {
  std::vector<std::size_t> columns(4);
  for (std::size_t role = 0; role < columns.size(); ++role) columns[role] = (role + rotation) % columns.size();
  return columns;
}

namespace {

// A keyword or ID that can go into an address: not only spaces and tabs,
// and no control character (C0, DEL, C1), written here apart from the
// library's check, which it checks.
bool fits_address(std::string_view text) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x20 || b == 0x7F) return false;
    if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9F)
      return false;
  }
  return true;
}

}  // namespace

void check_round_trip(const list_reading& read, const written_list& list, const items::read_options& options,
                      const std::string& name, std::vector<std::string> bound_errors) {
  const auto blank = [](const record& r) {
    return std::all_of(r.begin(), r.end(), [](const std::string& f) { return f.empty(); });
  };
  // A record that repeats the header (lists joined together) is skipped.
  const auto repeats_header = [&](const record& r) {
    static const std::string none;
    const std::size_t k = list.role_columns[0], g = list.role_columns[1];
    const std::size_t bound = options.limits.field_bytes;
    return items::normalised_header((k < r.size() ? r[k] : none).substr(0, bound)) ==
               items::normalised_header(list.keyword_header) &&
           items::normalised_header((g < r.size() ? r[g] : none).substr(0, bound)) ==
               items::normalised_header(list.gid_header);
  };
  const auto data_rows = static_cast<std::size_t>(std::count_if(
      list.records.begin(), list.records.end(), [&](const record& r) { return !blank(r) && !repeats_header(r); }));
  if (data_rows > options.limits.rows)
    bound_errors.push_back(
        wording::english(items::bound_finding(findings::kind::list_too_many_rows, name, options.limits.rows)));
  if (!bound_errors.empty()) {
    if (!read.error) violated("a list past its bounds was read", std::to_string(read.rows_read) + " rows");
    if (std::find(bound_errors.begin(), bound_errors.end(), *read.error) == bound_errors.end()) {
      std::string expected;
      for (const std::string& e : bound_errors) expected += "\n  " + e;
      violated("a list past its bounds gave another error", *read.error + "\nexpected one of:" + expected);
    }
    return;
  }
  if (read.error) violated("a list within its bounds was refused", *read.error);
  if (read.rows.size() != data_rows)
    violated("the records did not read back one row each",
             std::to_string(data_rows) + " written, " + std::to_string(read.rows.size()) + " read");

  const std::size_t bound = options.limits.field_bytes;
  std::size_t next = 0;
  for (std::size_t i = 0; i < list.records.size(); ++i) {
    const record& r = list.records[i];
    if (blank(r) || repeats_header(r)) continue;
    const items::item_row& row = read.rows[next++];
    bool too_long = false, valid = true;
    std::array<std::string, 4> text;
    for (std::size_t role = 0; role < text.size(); ++role) {
      const std::size_t column = list.role_columns[role];
      static const std::string none;
      const std::string& field = column < r.size() ? r[column] : none;
      too_long = too_long || field.size() > bound;
      text[role] = field.substr(0, bound);
      // A byte-order mark opening a cell is dropped.
      while (text[role].starts_with("\xEF\xBB\xBF")) text[role].erase(0, 3);
      valid = valid && valid_utf8(text[role]);
    }
    const bool usable =
        !too_long && valid && fits_address(text[0]) && fits_address(text[1]) && !items::excel_damage(text[1]);
    const auto optional_text = [](const std::string& t) { return t.empty() ? std::nullopt : std::optional(t); };
    std::string expected;
    for (const std::string& t : text) expected += " " + printable(t);
    const auto fail = [&](std::string_view property) {
      violated(property, "record " + std::to_string(i + 1) + ": written" + expected + (usable ? " (usable)" : "") +
                             ", read " + row_text(row) + " (source expected " + std::to_string(list.sources[i]) + ")");
    };
    if (row.keyword != text[0] || row.gid != text[1] || row.level != optional_text(text[2]) ||
        row.caption != optional_text(text[3]))
      fail("a record did not read back equal");
    if (row.usable() != usable)
      fail(usable ? "a usable record read back with a fault" : "a faulty record read back usable");
    if (row.source != list.sources[i]) fail("a record read back from another line or row");
  }
}

}  // namespace fuzz
