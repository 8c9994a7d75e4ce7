#include "items/xls_scan.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "items/error.h"
#include "items/number_text.h"
#include "items/utf8.h"

namespace items {

namespace {

constexpr std::uint32_t end_of_chain = 0xFFFFFFFE;
// More links than this in one chain is a loop: 256 MB in 512-byte sectors.
constexpr std::size_t most_links = std::size_t{1} << 19;
// The longest record libfreexl reads whole; a longer one ends its read.
constexpr std::size_t longest_record = 8224;
// libfreexl keeps the formats of this many XF records; a cell naming a
// later one is looked up past them.
constexpr std::size_t most_formats = 8192;

std::uint32_t little(std::string_view s, std::size_t at, std::size_t size) {
  if (at + size > s.size() || at + size < at) return 0;
  std::uint32_t v = 0;
  for (std::size_t i = size; i > 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + i - 1]);
  return v;
}

// BIFF8 text: 8-bit (Latin-1) or UTF-16 characters, pairs joined.
std::string biff8_text(std::string_view bytes, std::size_t characters, bool wide) {
  std::string out;
  for (std::size_t i = 0; i < characters; ++i) {
    char32_t c = wide ? little(bytes, 2 * i, 2) : little(bytes, i, 1);
    if (wide && c >= 0xD800 && c < 0xDC00 && i + 1 < characters) {
      const char32_t low = little(bytes, 2 * (i + 1), 2);
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    append_utf8(out, c);
  }
  return out;
}

std::string cell_name(std::uint16_t row, std::uint16_t column) {
  std::string letters;
  for (unsigned c = column + 1u; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(row + 1u);
}

[[noreturn]] void refuse(findings::kind what, const std::string& file, const std::string& part = {}) {
  throw error(list_finding(what, file, part));
}

std::uint64_t file_size(const byte_source& source) {
  if (source.in_memory()) return source.memory().size();
  struct stat st {};
  if (::fstat(source.descriptor(), &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

// The compound file as libfreexl reads it.
class compound_file {
 public:
  explicit compound_file(const byte_source& source) : source_(source), size_(file_size(source)) {}

  // The workbook stream; items::error when it cannot be followed.
  std::string workbook() {
    const std::string& name = source_.name();
    header_ = source_.read_at(0, 512);
    if (header_.size() < 512) refuse(findings::kind::xls_parts_disagree, name);
    const std::uint32_t shift = little(header_, 0x1E, 2);
    if (shift != 9 && shift != 12) refuse(findings::kind::xls_parts_disagree, name);
    sector_ = std::size_t{1} << shift;
    // The FAT's sectors: 109 in the header, the rest in a chain of DIFAT sectors.
    // Every entry of the header's DIFAT but the free ones, as libfreexl
    // reads them, then the DIFAT sectors'.
    std::vector<std::uint32_t> fat_sectors;
    for (std::size_t i = 0; i < 109; ++i) {
      const std::uint32_t s = little(header_, 0x4C + 4 * i, 4);
      if (s != 0xFFFFFFFF) fat_sectors.push_back(s);
    }
    std::uint32_t difat = little(header_, 0x44, 4);
    const std::size_t difat_sectors = little(header_, 0x48, 4);
    for (std::size_t n = 0; difat < end_of_chain && n < difat_sectors; ++n) {
      const std::string block = sector(difat);
      // No file has more FAT sectors than sectors: a longer DIFAT loops.
      if (block.size() < sector_ || fat_sectors.size() > size_ / sector_ + 109)
        refuse(findings::kind::xls_parts_disagree, name);
      for (std::size_t i = 0; i + 4 < sector_; i += 4) {
        const std::uint32_t s = little(block, i, 4);
        if (s != 0xFFFFFFFF) fat_sectors.push_back(s);
      }
      difat = little(block, sector_ - 4, 4);
    }
    for (const std::uint32_t s : fat_sectors) {
      const std::string block = sector(s);
      if (block.size() < sector_) return {};  // libfreexl refuses it as unreadable
      for (std::size_t i = 0; i < sector_; i += 4) fat_.push_back(little(block, i, 4));
    }
    // libfreexl looks for the workbook in the directory's first sector only.
    const std::string directory = sector(little(header_, 0x30, 4));
    if (directory.size() < sector_) refuse(findings::kind::xls_parts_disagree, name);
    std::optional<std::uint32_t> root_start;
    std::uint32_t root_size = 0;
    for (std::size_t at = 0; at + 128 <= directory.size(); at += 128) {
      const std::size_t length = little(directory, at + 0x40, 2);
      // libfreexl converts as many bytes as the entry says its name has,
      // from an entry of 64.
      if (length > 64) refuse(findings::kind::xls_parts_disagree, name);
      std::u16string entry;
      for (std::size_t i = 0; i + 2 <= std::min<std::size_t>(length, 64); i += 2) {
        const char16_t c = static_cast<char16_t>(little(directory, at + i, 2));
        if (c == 0) break;
        entry += c;
      }
      const std::uint32_t start = little(directory, at + 0x74, 4);
      const std::uint32_t size = little(directory, at + 0x78, 4);
      if (entry == u"Root Entry") {
        root_start = start;
        root_size = size;
      }
      if (entry != u"Workbook" && entry != u"Book") continue;
      if (size > size_) refuse(findings::kind::xls_parts_disagree, name);
      std::string bytes;
      // libfreexl has a cutoff only when the file has a mini FAT.
      mini_ = little(header_, 0x40, 4) > 0 && size <= little(header_, 0x38, 4);
      if (mini_) {
        // libfreexl reads a small workbook from the start of the mini
        // stream, the root entry's stream, all of it in memory.
        if (!root_start || root_size > size_ || root_size < size) refuse(findings::kind::xls_parts_disagree, name);
        bytes = chain(*root_start, root_size);
      } else {
        bytes = chain(start, size);
      }
      if (bytes.size() < size) refuse(findings::kind::xls_parts_disagree, name);
      bytes.resize(size);
      return bytes;
    }
    refuse(findings::kind::xls_no_workbook, name);
  }

  bool in_mini_stream() const noexcept { return mini_; }

 private:
  // Where libfreexl reads a sector: in 32 bits, so a sector number past
  // the file wraps around to one inside it.
  std::string sector(std::uint32_t s) const {
    const std::uint64_t at = static_cast<std::uint32_t>((s + 1u) * static_cast<std::uint32_t>(sector_));
    return at < size_ ? source_.read_at(at, sector_) : std::string();
  }

  // A chain of sectors up to size bytes; short when it breaks or loops.
  std::string chain(std::uint32_t start, std::uint64_t size) const {
    std::string out;
    std::vector<bool> seen(fat_.size());
    for (std::size_t n = 0; start < end_of_chain && out.size() < size && n < most_links; ++n) {
      if (start >= fat_.size() || seen[start]) break;
      const std::string block = sector(start);
      if (block.empty()) break;
      seen[start] = true;
      out += block;
      start = fat_[start];
    }
    return out;
  }

  const byte_source& source_;
  std::uint64_t size_;
  std::string header_;
  std::size_t sector_ = 512;
  std::vector<std::uint32_t> fat_;
  bool mini_ = false;
};

constexpr std::uint16_t bof = 0x0809;
constexpr std::uint16_t eof = 0x000A;
constexpr std::uint16_t boundsheet = 0x0085;
constexpr std::uint16_t dimensions = 0x0200;
constexpr std::uint16_t xf = 0x00E0;
constexpr std::uint16_t formula = 0x0006;
constexpr std::uint16_t string_result = 0x0207;
constexpr std::uint16_t boolerr = 0x0205;
constexpr std::uint16_t label = 0x0204;
constexpr std::uint16_t continued = 0x003C;

// The cell records libfreexl places, and where their row and column are.
bool is_cell(std::uint16_t type) {
  switch (type) {
    case 0x0201:  // BLANK
    case 0x0203:  // NUMBER
    case label:
    case 0x00FD:  // LABELSST
    case 0x027E:  // RK
    case 0x00BD:  // MULRK
    case boolerr:
    case formula: return true;
    default: return false;
  }
}

std::string error_name(unsigned code) {
  switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    default: return "#N/A";
  }
}

std::string stored_number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return number_text(text);
}

struct record {
  std::uint16_t type = 0;
  std::string_view body;
  std::size_t at = 0;
};

class walker {
 public:
  walker(std::string_view stream, bool mini) : stream_(stream), limit_(mini ? 8191 : longest_record) {}

  // The next record; nothing at the end of the stream or where libfreexl
  // stops reading (stopped() then says so).
  std::optional<record> next() {
    if (at_ + 4 > stream_.size()) return std::nullopt;
    record r;
    r.at = at_;
    r.type = static_cast<std::uint16_t>(little(stream_, at_, 2));
    const std::size_t length = little(stream_, at_ + 2, 2);
    if ((r.type == 0 && length == 0) || length > limit_) {
      stopped_ = true;
      return std::nullopt;
    }
    if (at_ + 4 + length > stream_.size()) {
      stopped_ = true;
      return std::nullopt;
    }
    r.body = stream_.substr(at_ + 4, length);
    at_ += 4 + length;
    return r;
  }

  void seek(std::size_t at) {
    at_ = at;
    stopped_ = false;
  }
  bool stopped() const noexcept { return stopped_; }
  std::size_t position() const noexcept { return at_; }

 private:
  std::string_view stream_;
  std::size_t limit_;
  std::size_t at_ = 0;
  bool stopped_ = false;
};

struct sheet_place {
  std::uint32_t offset = 0;
};

}  // namespace

std::vector<xls_sheet> scan_xls(const byte_source& source, std::optional<std::size_t> values_of) {
  const std::string& file = source.name();
  compound_file compound(source);
  const std::string stream = compound.workbook();
  walker records(stream, compound.in_mini_stream());

  // A stream that does not start as BIFF5 or BIFF8 does is refused by
  // libfreexl at its first record.
  std::optional<record> first = records.next();
  if (!first || first->type != bof) return {};
  const bool biff8 = little(first->body, 0, 2) == 0x0600;
  if (!biff8 && little(first->body, 0, 2) != 0x0500) return {};

  // The globals: the sheets and their places, the cell formats.
  std::vector<xls_sheet> sheets;
  std::vector<sheet_place> places;
  std::size_t formats = 0;
  bool globals_ended = false;
  while (std::optional<record> r = records.next()) {
    if (r->type == eof) {
      globals_ended = true;
      break;
    }
    if (r->type == xf) ++formats;
    if (r->type != boundsheet) continue;
    xls_sheet& sheet = sheets.emplace_back();
    places.push_back({little(r->body, 0, 4)});
    const std::size_t characters = little(r->body, 6, 1);
    if (biff8) {
      const bool wide = (little(r->body, 7, 1) & 1) != 0;
      sheet.name = biff8_text(r->body.substr(std::min<std::size_t>(8, r->body.size())), characters, wide);
    } else {
      // BIFF5 names are in the workbook's code page; ASCII is enough to
      // name a sheet in a message.
      for (std::size_t i = 0; i < characters && 7 + i < r->body.size(); ++i) {
        const char c = r->body[7 + i];
        sheet.name += static_cast<unsigned char>(c) < 0x80 ? c : '?';
      }
    }
  }
  if (!globals_ended) {
    findings::finding f = list_finding(findings::kind::xls_sheet_stops, file);
    throw error(std::move(f));
  }
  if (formats > most_formats) {
    findings::finding f = list_finding(findings::kind::xls_too_many_formats, file);
    f.count = formats;
    f.limit = most_formats;
    throw error(std::move(f));
  }

  std::uint64_t book_cells = 0;
  std::uint64_t undimensioned = 0;  // sheets without DIMENSIONS
  std::uint64_t largest = 0;        // the cells of the largest sheet
  std::size_t sheets_end = 0;       // where the last sheet read ends
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    xls_sheet& sheet = sheets[i];
    const bool keep = values_of == i;
    if (places[i].offset >= stream.size()) continue;  // libfreexl reads no cells for it
    records.seek(places[i].offset);
    std::optional<record> r = records.next();
    if (!r || r->type != bof) continue;
    bool dimensioned = false;
    bool ended = false;
    std::uint32_t last_row = 0;  // the last row a cell was read at, from 1
    std::uint32_t most_row = 0, most_column = 0;
    std::uint64_t sheet_cells = 0;
    std::optional<xls_cell> pending_string;  // a formula whose text comes in the next STRING record
    const auto place = [&](xls_cell cell) {
      if (keep) sheet.values.push_back(std::move(cell));
    };
    while ((r = records.next())) {
      if (r->type == eof) {
        ended = true;
        break;
      }
      if (pending_string && r->type != string_result) {
        // Excel writes the text right after its formula; without it the
        // value is not known.
        pending_string->unread = true;
        place(std::move(*pending_string));
        pending_string.reset();
      }
      const std::string_view b = r->body;
      if (r->type == dimensions && b.size() < (biff8 ? 14u : 10u)) {
        // libfreexl would size the sheet from the bytes of the record before.
        findings::finding f = list_finding(findings::kind::xls_sheet_stops, file, sheet.name);
        f.row = last_row;
        throw error(std::move(f));
      }
      if (r->type == dimensions) {
        // BIFF8: rows in 32 bits; BIFF5: in 16.
        const std::uint32_t rows = biff8 ? little(b, 4, 4) : little(b, 2, 2);
        const std::uint32_t columns = biff8 ? little(b, 10, 2) : little(b, 6, 2);
        sheet.rows = rows;
        sheet.columns = columns;
        sheet_cells += std::uint64_t{rows} * columns;
        dimensioned = true;
        continue;
      }
      if (r->type == string_result && pending_string) {
        xls_cell cell = std::move(*pending_string);
        pending_string.reset();
        const std::size_t characters = little(b, 0, 2);
        if (biff8 && b.size() >= 3) {
          const unsigned flags = little(b, 2, 1);
          const bool wide = (flags & 1) != 0;
          std::size_t from = 3 + ((flags & 0x08) ? 2 : 0) + ((flags & 0x04) ? 4 : 0);
          if (from + characters * (wide ? 2 : 1) <= b.size()) {
            cell.text = biff8_text(b.substr(from), characters, wide);
          } else {
            cell.unread = true;  // continued in CONTINUE records
          }
        } else {
          cell.unread = characters > 0;  // BIFF5: in the workbook's code page
        }
        place(std::move(cell));
        continue;
      }
      if (r->type == continued) continue;
      if (!is_cell(r->type)) continue;
      if (b.size() < 6) {
        findings::finding f = list_finding(findings::kind::xls_sheet_stops, file, sheet.name);
        f.row = last_row;
        throw error(std::move(f));
      }
      const std::uint16_t row = static_cast<std::uint16_t>(little(b, 0, 2));
      std::uint16_t column = static_cast<std::uint16_t>(little(b, 2, 2));
      std::uint16_t last_column = column;
      if (r->type == 0x00BD) {
        // libfreexl places a MULRK's values one column after another from
        // the first, as many as the record holds, whatever its last column says.
        std::size_t values = 0;
        for (std::size_t at = 4; at + 6 < b.size(); at += 6) ++values;
        if (values > 0) last_column = static_cast<std::uint16_t>(column + values - 1);
        last_column = std::max(last_column, column);
      }
      last_row = row + 1u;
      most_row = std::max<std::uint32_t>(most_row, row);
      most_column = std::max<std::uint32_t>(most_column, last_column);
      if (r->type == label) {
        // libfreexl copies the characters the record says it has, however
        // few it holds.
        const std::size_t characters = little(b, 6, 2);
        const bool wide = biff8 && (little(b, 8, 1) & 1) != 0;
        const std::size_t needed = (biff8 ? 9 : 8) + characters * (wide ? 2 : 1);
        if (needed > b.size()) {
          findings::finding f = list_finding(findings::kind::xls_cell_damaged, file, sheet.name);
          f.text = cell_name(row, column);
          throw error(std::move(f));
        }
      } else if (r->type == boolerr && b.size() >= 8) {
        xls_cell cell{row, column};
        if (little(b, 7, 1) != 0) {
          cell.text = error_name(little(b, 6, 1));
          cell.error_value = true;
        } else {
          cell.text = little(b, 6, 1) != 0 ? "TRUE" : "FALSE";
        }
        place(std::move(cell));
      } else if (r->type == formula && b.size() >= 14) {
        xls_cell cell{row, column};
        // The last value: a number, or in its first byte what it is.
        if (little(b, 12, 2) == 0xFFFF) {
          switch (little(b, 6, 1)) {
            case 0: pending_string = std::move(cell); continue;
            case 1: cell.text = little(b, 8, 1) != 0 ? "TRUE" : "FALSE"; break;
            case 2:
              cell.text = error_name(little(b, 8, 1));
              cell.error_value = true;
              break;
            case 3: break;  // an empty text
            default: cell.unread = true; break;
          }
        } else {
          double value = 0;
          std::memcpy(&value, b.data() + 6, sizeof value);
          cell.text = stored_number(value);
        }
        place(std::move(cell));
      }
    }
    if (pending_string) {
      pending_string->unread = true;
      place(std::move(*pending_string));
    }
    if (!ended) {
      // The sheet stops before its end: what follows would be lost unsaid.
      findings::finding f = list_finding(findings::kind::xls_sheet_stops, file, sheet.name);
      f.row = last_row;
      throw error(std::move(f));
    }
    sheets_end = std::max(sheets_end, records.position());
    sheet.reach = last_row > 0 || most_row > 0 ? most_row + 1 : 0;
    if (!dimensioned) sheet_cells = (std::uint64_t{most_row} + 1) * (std::uint64_t{most_column} + 1);
    sheet.cells = sheet_cells;
    const std::uint64_t laid_out =
        dimensioned ? std::uint64_t{sheet.rows} * sheet.columns : (std::uint64_t{most_row} + 1) * (most_column + 1);
    if (laid_out > most_xls_cells) {
      findings::finding f = list_finding(findings::kind::xls_sheet_too_large, file, sheet.name);
      f.row = dimensioned ? sheet.rows : most_row + 1;
      f.count = dimensioned ? sheet.columns : most_column + 1;
      f.limit = most_xls_cells;
      throw error(std::move(f));
    }
    book_cells += sheet_cells;
    if (book_cells > most_xls_book_cells) {
      findings::finding f = list_finding(findings::kind::xls_book_too_large, file);
      f.count = book_cells;
      f.limit = most_xls_book_cells;
      throw error(std::move(f));
    }
    std::stable_sort(sheet.values.begin(), sheet.values.end(), [](const xls_cell& a, const xls_cell& b) {
      return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    undimensioned += dimensioned ? 0 : 1;
    largest = std::max(largest, laid_out);
  }
  // For each sheet without DIMENSIONS libfreexl makes room again for the
  // cells of the sheet it read last, whichever that is; the earlier room
  // is lost until the process ends.
  if (book_cells + undimensioned * largest > most_xls_book_cells) {
    findings::finding f = list_finding(findings::kind::xls_book_too_large, file);
    f.count = book_cells + undimensioned * largest;
    f.limit = most_xls_book_cells;
    throw error(std::move(f));
  }
  // libfreexl reads the stream from its start to the first record it
  // cannot read: every sheet must lie before it.
  records.seek(0);
  while (records.next()) {
  }
  if (records.stopped() && records.position() < sheets_end) {
    std::string part;
    std::uint32_t nearest = 0;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      if (places[i].offset <= records.position() && places[i].offset >= nearest) {
        nearest = places[i].offset;
        part = sheets[i].name;
      }
    }
    throw error(list_finding(findings::kind::xls_sheet_stops, file, part));
  }
  return sheets;
}

}  // namespace items
