#include "item_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>

#include "platform/encoding.h"

scratch::scratch() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-items-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  path_ = pattern;
}

scratch::~scratch() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string make_zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  const scratch dir;
  const std::string path = dir / "archive.zip";
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) throw std::runtime_error("cannot make a zip file");
  for (const auto& [name, bytes] : entries) {
    zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(src);
      zip_discard(z);
      throw std::runtime_error("cannot add " + name);
    }
  }
  if (zip_close(z) != 0) throw std::runtime_error("cannot write the zip file");
  return read_file(path);
}

std::string make_xlsx(const std::vector<std::pair<std::string, std::string>>& sheets,
                      const std::vector<std::string>& strings) {
  const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  std::string book = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + main + "\" xmlns:r=\"" + rels +
                     "\"><sheets>";
  std::string links = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  std::vector<std::pair<std::string, std::string>> entries;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    book += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    links += "<Relationship Id=\"rId" + n + "\" Type=\"" + rels + "/worksheet\" Target=\"worksheets/sheet" + n +
             ".xml\"/>";
    entries.emplace_back("xl/worksheets/sheet" + n + ".xml", sheets[i].second);
  }
  book += "</sheets></workbook>";
  if (!strings.empty()) {
    links += "<Relationship Id=\"rIdS\" Type=\"" + rels + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    std::string table = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"" + main + "\">";
    for (const std::string& s : strings) table += "<si>" + s + "</si>";
    entries.emplace_back("xl/sharedStrings.xml", table + "</sst>");
  }
  links += "</Relationships>";
  entries.insert(entries.begin(), {{"[Content_Types].xml", "<Types/>"}, {"xl/workbook.xml", book},
                                   {"xl/_rels/workbook.xml.rels", links}});
  return make_zip(entries);
}

std::string to_gb18030(const std::string& utf8) { return platform::convert(utf8, "UTF-8", "GB18030").value(); }

std::vector<items::item_row> read_all(items::item_reader& reader) {
  std::vector<items::item_row> rows;
  while (std::optional<items::item_row> r = reader.next()) rows.push_back(std::move(*r));
  return rows;
}

std::vector<items::item_row> read_all(const std::string& bytes, const items::read_options& options,
                                      const std::string& name) {
  items::item_reader reader = items::item_reader::from_memory(bytes, name, options);
  return read_all(reader);
}

std::string first_fault(const std::vector<items::item_row>& rows) {
  for (const items::item_row& r : rows) {
    if (!r.fault.empty()) return items::where(r) + ": " + r.fault;
  }
  return "";
}

const std::vector<sample_item>& fifty_items() {
  static const std::vector<sample_item> all = [] {
    const std::vector<std::string> words{"雨靴",      "rain boots", "say \"hi\"", "毛衣, 羊绒", "two\nlines",
                                         "笑脸 😀",   "€ 价格",     "café",       "Tシャツ",    "  spaced  "};
    const std::vector<std::string> levels{"", "L", "M", "q", "H"};
    std::vector<sample_item> out;
    for (int i = 0; i < 50; ++i) {
      sample_item s;
      s.keyword = words[static_cast<std::size_t>(i) % words.size()] + " " + std::to_string(i + 1);
      if (i % 3 == 0) {
        s.gid = std::to_string(600123456700LL + i);
        s.numeric_gid = true;
      } else if (i % 3 == 1) {
        s.gid = "A-" + std::to_string(i);
      } else {
        s.gid = "00" + std::to_string(7000 + i);
      }
      s.price = std::to_string(10 + i) + ".5";
      s.level = levels[static_cast<std::size_t>(i) % levels.size()];
      s.caption = i % 4 == 0 ? "" : "标题 " + std::to_string(i);
      out.push_back(s);
    }
    return out;
  }();
  return all;
}

namespace {

std::string quoted(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string out = "\"";
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string fifty_items_csv(const std::string& line_end) {
  std::string out = "关键词,宝贝ID,价格,容错等级,标题" + line_end;
  for (const sample_item& s : fifty_items()) {
    out += quoted(s.keyword) + "," + quoted(s.gid) + "," + s.price + "," + s.level + "," + quoted(s.caption) + line_end;
  }
  return out;
}

std::vector<items::item_row> fifty_item_rows() {
  std::vector<items::item_row> rows;
  std::size_t n = 0;
  for (const sample_item& s : fifty_items()) {
    items::item_row r;
    r.ordinal = ++n;
    r.keyword = s.keyword;
    r.gid = s.gid;
    if (!s.level.empty()) r.level = s.level;
    if (!s.caption.empty()) r.caption = s.caption;
    rows.push_back(r);
  }
  return rows;
}

std::vector<row_view> views(const std::vector<items::item_row>& rows) {
  std::vector<row_view> out;
  for (const items::item_row& r : rows) out.push_back({r.ordinal, r.keyword, r.gid, r.level, r.caption, r.fault});
  return out;
}

void PrintTo(const row_view& r, std::ostream* os) {
  *os << "{" << r.ordinal << ", " << testing::PrintToString(r.keyword) << ", " << testing::PrintToString(r.gid)
      << ", " << testing::PrintToString(r.level) << ", " << testing::PrintToString(r.caption) << ", "
      << testing::PrintToString(r.fault) << "}";
}
