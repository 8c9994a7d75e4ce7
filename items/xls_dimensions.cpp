#include "items/xls_dimensions.h"

#include <string>
#include <string_view>

namespace items {

namespace {

constexpr std::uint32_t end_of_chain = 0xFFFFFFFE;
// More links than this in one chain is a loop: 256 MB in 512-byte sectors.
constexpr std::size_t most_links = std::size_t{1} << 19;

std::uint32_t little(std::string_view s, std::size_t at, std::size_t size) {
  if (at + size > s.size()) return 0;
  std::uint32_t v = 0;
  for (std::size_t i = size; i > 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + i - 1]);
  return v;
}

class compound_file {
 public:
  explicit compound_file(const byte_source& source) : source_(source) {}

  bool open() {
    header_ = source_.read_at(0, 512);
    if (header_.size() < 512) return false;
    const std::uint32_t shift = little(header_, 0x1E, 2);
    if (shift != 9 && shift != 12) return false;
    sector_ = std::size_t{1} << shift;
    mini_sector_ = std::size_t{1} << little(header_, 0x20, 2);
    // The FAT's sectors: 109 in the header, the rest in a chain of DIFAT sectors.
    std::vector<std::uint32_t> fat_sectors;
    for (std::size_t i = 0; i < 109; ++i) {
      const std::uint32_t s = little(header_, 0x4C + 4 * i, 4);
      if (s < end_of_chain) fat_sectors.push_back(s);
    }
    std::uint32_t difat = little(header_, 0x44, 4);
    const std::size_t difat_sectors = little(header_, 0x48, 4);
    for (std::size_t n = 0; difat < end_of_chain && n < difat_sectors && n < most_links; ++n) {
      const std::string block = sector(difat);
      if (block.size() < sector_) return false;
      for (std::size_t i = 0; i + 4 < sector_; i += 4) {
        const std::uint32_t s = little(block, i, 4);
        if (s < end_of_chain) fat_sectors.push_back(s);
      }
      difat = little(block, sector_ - 4, 4);
    }
    if (fat_sectors.size() > most_links / (sector_ / 4) + 1) return false;
    for (const std::uint32_t s : fat_sectors) {
      const std::string block = sector(s);
      if (block.size() < sector_) return false;
      for (std::size_t i = 0; i < sector_; i += 4) fat_.push_back(little(block, i, 4));
    }
    directory_ = chain(little(header_, 0x30, 4), fat_, sector_, [&](std::uint32_t s) { return sector(s); });
    return !directory_.empty();
  }

  // A stream by name: "Workbook", or "Book" in older files.
  std::optional<std::string> stream(std::u16string_view wanted) {
    for (std::size_t at = 0; at + 128 <= directory_.size(); at += 128) {
      const std::size_t length = little(directory_, at + 0x40, 2);
      if (length < 2 || length > 64) continue;
      std::u16string name;
      for (std::size_t i = 0; i + 2 < length; i += 2) name += static_cast<char16_t>(little(directory_, at + i, 2));
      if (name != wanted) continue;
      const std::uint32_t start = little(directory_, at + 0x74, 4);
      const std::uint32_t size = little(directory_, at + 0x78, 4);
      std::string bytes;
      if (size >= little(header_, 0x38, 4)) {
        bytes = chain(start, fat_, sector_, [&](std::uint32_t s) { return sector(s); });
      } else {
        // Small streams live in the mini stream, the root entry's stream.
        const std::string mini_fat_bytes =
            chain(little(header_, 0x3C, 4), fat_, sector_, [&](std::uint32_t s) { return sector(s); });
        std::vector<std::uint32_t> mini_fat;
        for (std::size_t i = 0; i + 4 <= mini_fat_bytes.size(); i += 4)
          mini_fat.push_back(little(mini_fat_bytes, i, 4));
        const std::string mini_stream =
            chain(little(directory_, 0x74, 4), fat_, sector_, [&](std::uint32_t s) { return sector(s); });
        bytes = chain(start, mini_fat, mini_sector_, [&](std::uint32_t s) {
          const std::size_t from = std::size_t{s} * mini_sector_;
          return from < mini_stream.size() ? mini_stream.substr(from, mini_sector_) : std::string();
        });
      }
      if (bytes.size() < size) return std::nullopt;
      bytes.resize(size);
      return bytes;
    }
    return std::nullopt;
  }

 private:
  std::string sector(std::uint32_t s) const { return source_.read_at((std::uint64_t{s} + 1) * sector_, sector_); }

  template <typename Read>
  static std::string chain(std::uint32_t start, const std::vector<std::uint32_t>& table, std::size_t size, Read read) {
    std::string out;
    std::vector<bool> seen(table.size());
    for (std::size_t n = 0; start < end_of_chain && n < most_links; ++n) {
      const std::string block = read(start);
      if (block.size() < size || start >= table.size()) return out + block;
      if (seen[start]) return out;  // a loop
      seen[start] = true;
      out += block;
      start = table[start];
    }
    return out;
  }

  const byte_source& source_;
  std::string header_;
  std::size_t sector_ = 512;
  std::size_t mini_sector_ = 64;
  std::vector<std::uint32_t> fat_;
  std::string directory_;
};

constexpr std::uint16_t bof = 0x0809;
constexpr std::uint16_t eof = 0x000A;
constexpr std::uint16_t boundsheet = 0x0085;
constexpr std::uint16_t dimensions = 0x0200;

}  // namespace

std::optional<std::vector<sheet_dimensions>> xls_dimensions(const byte_source& source) {
  compound_file file(source);
  if (!file.open()) return std::nullopt;
  std::optional<std::string> book = file.stream(u"Workbook");
  if (!book) book = file.stream(u"Book");
  if (!book) return std::nullopt;
  // The workbook's globals name each worksheet's place in the stream.
  std::vector<std::uint32_t> places;
  std::vector<sheet_dimensions> sizes;
  for (std::size_t at = 0; at + 4 <= book->size();) {
    const std::uint16_t type = static_cast<std::uint16_t>(little(*book, at, 2));
    const std::size_t length = little(*book, at + 2, 2);
    if (type == boundsheet && little(*book, at + 9, 1) == 0) {
      places.push_back(little(*book, at + 4, 4));
      sheet_dimensions& size = sizes.emplace_back();
      // The name: its length, then 8-bit or UTF-16 characters.
      const std::size_t characters = little(*book, at + 10, 1);
      const bool wide = (little(*book, at + 11, 1) & 1) != 0;
      std::u16string name;
      for (std::size_t i = 0; i < characters; ++i)
        name += static_cast<char16_t>(wide ? little(*book, at + 12 + 2 * i, 2) : little(*book, at + 12 + i, 1));
      for (const char16_t c : name) {
        if (c < 0x80) {
          size.name += static_cast<char>(c);
        } else if (c < 0x800) {
          size.name += static_cast<char>(0xC0 | c >> 6);
          size.name += static_cast<char>(0x80 | (c & 0x3F));
        } else {
          size.name += static_cast<char>(0xE0 | c >> 12);
          size.name += static_cast<char>(0x80 | (c >> 6 & 0x3F));
          size.name += static_cast<char>(0x80 | (c & 0x3F));
        }
      }
    }
    at += 4 + length;
    if (type == eof) break;
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::uint32_t place = places[i];
    sheet_dimensions& size = sizes[i];
    for (std::size_t at = place; at + 4 <= book->size();) {
      const std::uint16_t type = static_cast<std::uint16_t>(little(*book, at, 2));
      const std::size_t length = little(*book, at + 2, 2);
      if (at == place && type != bof) return std::nullopt;
      if (type == dimensions && length >= 14) {
        size.rows = little(*book, at + 8, 4);
        size.columns = little(*book, at + 14, 2);
        break;
      }
      if (type == eof) break;
      at += 4 + length;
    }
  }
  return sizes;
}

}  // namespace items
