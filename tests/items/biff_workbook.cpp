#include "biff_workbook.h"

#include <cstring>

namespace biff {

namespace {

void put(std::string& out, std::uint64_t value, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) out += static_cast<char>(i < 8 ? value >> (8 * i) & 0xFF : 0);
}

void put_at(std::string& out, std::size_t at, std::uint64_t value, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) out[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

std::u16string utf16(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t cp = c;
    std::size_t n = 1;
    if (c >= 0xF0) {
      cp = c & 0x07;
      n = 4;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      n = 3;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      n = 2;
    }
    for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k) cp = cp << 6 | (utf8[i + k] & 0x3F);
    i += n;
    if (cp >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

// Characters as BIFF8 writes them after their count: a flag, then UTF-16.
std::string wide_characters(std::u16string_view text) {
  std::string out(1, '\x01');
  for (const char16_t c : text) put(out, c, 2);
  return out;
}

std::string cell_start(std::uint16_t row, std::uint16_t column, std::uint16_t xf = 0) {
  std::string out;
  put(out, row, 2);
  put(out, column, 2);
  put(out, xf, 2);
  return out;
}

std::string formula(std::uint16_t row, std::uint16_t column, const std::string& result) {
  std::string body = cell_start(row, column) + result;
  put(body, 0, 2);  // flags
  put(body, 0, 4);
  // =1, the formula itself (its value is what is read)
  put(body, 3, 2);
  body += "\x1E\x01";
  body += '\0';
  return record(0x0006, body);
}

std::string special(unsigned char kind, unsigned char value) {
  std::string out;
  put(out, kind, 1);
  put(out, 0, 1);
  put(out, value, 1);
  put(out, 0, 3);
  put(out, 0xFFFF, 2);
  return out;
}

}  // namespace

std::string record(std::uint16_t type, std::string_view body) {
  std::string out;
  put(out, type, 2);
  put(out, body.size(), 2);
  out += body;
  return out;
}

std::string label(std::uint16_t row, std::uint16_t column, std::string_view utf8) {
  const std::u16string text = utf16(utf8);
  std::string body = cell_start(row, column);
  put(body, text.size(), 2);
  return record(0x0204, body + wide_characters(text));
}

std::string number(std::uint16_t row, std::uint16_t column, double value, std::uint16_t xf) {
  std::string body = cell_start(row, column, xf);
  body.append(reinterpret_cast<const char*>(&value), sizeof value);
  return record(0x0203, body);
}

std::string boolean(std::uint16_t row, std::uint16_t column, bool value) {
  std::string body = cell_start(row, column);
  put(body, value ? 1 : 0, 1);
  put(body, 0, 1);
  return record(0x0205, body);
}

std::string error(std::uint16_t row, std::uint16_t column, unsigned char code) {
  std::string body = cell_start(row, column);
  put(body, code, 1);
  put(body, 1, 1);
  return record(0x0205, body);
}

std::string dimensions(std::uint32_t rows, std::uint16_t columns) {
  std::string body;
  put(body, 0, 4);
  put(body, rows, 4);
  put(body, 0, 2);
  put(body, columns, 2);
  put(body, 0, 2);
  return record(0x0200, body);
}

std::string formula_number(std::uint16_t row, std::uint16_t column, double value) {
  std::string result(reinterpret_cast<const char*>(&value), sizeof value);
  return formula(row, column, result);
}

std::string formula_text(std::uint16_t row, std::uint16_t column, std::string_view utf8) {
  const std::u16string text = utf16(utf8);
  std::string body;
  put(body, text.size(), 2);
  return formula(row, column, special(0, 0)) + record(0x0207, body + wide_characters(text));
}

std::string formula_boolean(std::uint16_t row, std::uint16_t column, bool value) {
  return formula(row, column, special(1, value ? 1 : 0));
}

std::string formula_error(std::uint16_t row, std::uint16_t column, unsigned char code) {
  return formula(row, column, special(2, code));
}

std::string formula_without_text(std::uint16_t row, std::uint16_t column) {
  return formula(row, column, special(0, 0));
}

std::string labels(std::uint16_t row, const std::vector<std::string>& cells) {
  std::string out;
  for (std::size_t c = 0; c < cells.size(); ++c) out += label(row, static_cast<std::uint16_t>(c), cells[c]);
  return out;
}

std::string stream(const std::vector<sheet>& sheets, std::size_t xfs, bool biff5) {
  const auto bof = [&](std::uint16_t type) {
    std::string body;
    put(body, biff5 ? 0x0500 : 0x0600, 2);
    put(body, type, 2);
    put(body, 0, biff5 ? 4 : 12);
    return record(0x0809, body);
  };
  std::string globals = bof(0x0005);
  if (!biff5) globals += record(0x0042, std::string("\xB0\x04", 2));  // code page 1200
  for (std::size_t i = 0; i < xfs; ++i) {
    std::string body(20, '\0');
    if (i == date_xf) put_at(body, 2, 14, 2);  // the built-in date format
    globals += record(0x00E0, body);
  }
  std::vector<std::size_t> offsets;
  for (const sheet& s : sheets) {
    const std::u16string name = utf16(s.name);
    std::string body;
    put(body, 0, 4);
    put(body, 0, 1);
    put(body, s.type, 1);
    put(body, name.size(), 1);
    if (biff5) {
      for (const char16_t c : name) put(body, c, 1);
    } else {
      body += wide_characters(name);
    }
    offsets.push_back(globals.size() + 4);
    globals += record(0x0085, body);
  }
  globals += record(0x000A, "");
  std::string out = globals;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    put_at(out, offsets[i], out.size(), 4);
    out += bof(sheets[i].type == 2 ? 0x0020 : 0x0010);
    out += sheets[i].records;
    if (sheets[i].ended) out += record(0x000A, "");
  }
  return out;
}

std::string compound(std::string_view workbook, const container& c) {
  constexpr std::uint32_t end = 0xFFFFFFFE, free_sector = 0xFFFFFFFF, fat_mark = 0xFFFFFFFD;
  std::string data(workbook);
  if (c.mini) {
    data.resize((data.size() + 63) / 64 * 64, '\0');
  } else if (data.size() <= 4096) {
    data.resize(4097, '\0');  // a regular stream is longer than the mini stream's cutoff
  }
  const std::uint64_t stream_size = c.mini ? workbook.size() : data.size();
  const std::size_t data_sectors = (data.size() + 511) / 512;
  data.resize(data_sectors * 512, '\0');
  const std::size_t others = 1 + data_sectors + (c.mini ? 1 : 0);
  std::size_t fats = 1;
  while (fats * 128 < fats + others) ++fats;
  const std::uint32_t directory = static_cast<std::uint32_t>(fats);
  const std::uint32_t first_data = directory + 1;
  const std::uint32_t mini_fat = first_data + static_cast<std::uint32_t>(data_sectors);

  std::string header(512, '\0');
  header.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
  put_at(header, 0x18, 0x3E, 2);
  put_at(header, 0x1A, 3, 2);
  put_at(header, 0x1C, 0xFFFE, 2);
  put_at(header, 0x1E, 9, 2);
  put_at(header, 0x20, 6, 2);
  put_at(header, 0x2C, fats, 4);
  put_at(header, 0x30, directory, 4);
  put_at(header, 0x38, 4096, 4);
  put_at(header, 0x3C, c.mini ? mini_fat : end, 4);
  put_at(header, 0x40, c.mini ? 1 : 0, 4);
  put_at(header, 0x44, end, 4);
  for (std::size_t i = 0; i < 109; ++i) put_at(header, 0x4C + 4 * i, i < fats ? i : free_sector, 4);

  std::string fat;
  for (std::size_t i = 0; i < fats * 128; ++i) {
    std::uint32_t v = free_sector;
    if (i < fats) v = fat_mark;
    if (i == directory) v = end;
    if (i >= first_data && i < first_data + data_sectors) {
      v = i + 1 < first_data + data_sectors ? static_cast<std::uint32_t>(i + 1) : end;
      if (v == end && c.root_loops) v = first_data;
    }
    if (c.mini && i == mini_fat) v = end;
    put(fat, v, 4);
  }

  std::string entries(512, '\0');
  const auto entry = [&](std::size_t index, std::string_view name, unsigned char type, std::uint32_t start,
                         std::uint64_t size) {
    const std::size_t at = index * 128;
    const std::u16string wide = utf16(name);
    for (std::size_t i = 0; i < wide.size(); ++i) put_at(entries, at + 2 * i, wide[i], 2);
    put_at(entries, at + 0x40, 2 * (wide.size() + 1), 2);
    entries[at + 0x42] = static_cast<char>(type);
    entries[at + 0x43] = 1;
    put_at(entries, at + 0x44, free_sector, 4);
    put_at(entries, at + 0x48, index + 1 < c.names.size() + 1 ? index + 1 : free_sector, 4);
    put_at(entries, at + 0x4C, free_sector, 4);
    put_at(entries, at + 0x74, start, 4);
    put_at(entries, at + 0x78, size, 4);
  };
  entry(0, "Root Entry", 5, c.mini ? first_data : end, c.root_size ? *c.root_size : (c.mini ? data.size() : 0));
  for (std::size_t i = 0; i < c.names.size() && i < 3; ++i)
    entry(i + 1, c.names[i], 2, c.mini ? 0 : first_data, stream_size);

  std::string out = header + fat + entries + data;
  if (c.mini) {
    std::string minifat;
    const std::size_t minis = data.size() / 64;
    for (std::size_t i = 0; i < 128; ++i) put(minifat, i < minis ? (i + 1 < minis ? i + 1 : end) : free_sector, 4);
    out += minifat;
  }
  return out;
}

std::string workbook(const std::string& records) { return compound(stream({{"Sheet1", records}})); }

}  // namespace biff
