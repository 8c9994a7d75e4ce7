#include "item_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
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
    const std::vector<std::string> words{"雨靴",      "rain boots", "say \"hi\"", "毛衣, 羊绒", "two lines",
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
      // A line break may be in a caption (never in a keyword or an ID, which
      // go into an address).
      s.caption = i % 4 == 0 ? "" : (i % 10 == 4 ? "两行\n标题 " : "标题 ") + std::to_string(i);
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

std::string xml(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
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

std::string handmade_workbook() {
  std::vector<std::string> strings;
  auto shared = [&](const std::string& si_content) {
    strings.push_back(si_content);
    return std::to_string(strings.size() - 1);
  };
  auto s_cell = [&](const std::string& ref, const std::string& text) {
    return "<x:c r=\"" + ref + "\" t=\"s\"><x:v>" + shared("<t xml:space=\"preserve\">" + xml(text) + "</t>") +
           "</x:v></x:c>";
  };
  auto inline_cell = [](const std::string& ref, const std::string& text) {
    return "<x:c" + (ref.empty() ? std::string() : " r=\"" + ref + "\"") +
           " t=\"inlineStr\"><x:is><x:t xml:space=\"preserve\">" + xml(text) + "</x:t></x:is></x:c>";
  };
  std::string rows = "<x:row r=\"1\">" + s_cell("A1", "2024 商品清单") + "</x:row>";
  rows += "<x:row r=\"2\">" + s_cell("A2", "关键词") + inline_cell("B2", "宝贝ID") + s_cell("C2", "价格") +
          inline_cell("E2", " 容错等级 ") +
          "<x:c r=\"F2\" t=\"s\"><x:v>" + shared("<t>标题</t><rPh sb=\"0\" eb=\"2\"><t>biaoti</t></rPh>") +
          "</x:v></x:c></x:row>";
  std::size_t n = 2;
  for (const sample_item& s : fifty_items()) {
    const std::string r = std::to_string(++n);
    const bool odd = n % 2 == 1;
    rows += "<x:row r=\"" + r + "\">";
    if (odd) {
      // Rich text: the keyword in two runs.
      std::size_t cut = 1;
      while (cut < s.keyword.size() && (static_cast<unsigned char>(s.keyword[cut]) & 0xC0) == 0x80) ++cut;
      const std::string head = s.keyword.substr(0, cut);
      const std::string tail = s.keyword.substr(cut);
      rows += "<x:c t=\"s\"><x:v>" +
              shared("<r><t xml:space=\"preserve\">" + xml(head) + "</t></r><r><rPr><b/></rPr><t "
                     "xml:space=\"preserve\">" + xml(tail) + "</t></r>") +
              "</x:v></x:c>";
    } else {
      rows += inline_cell("A" + r, s.keyword);
    }
    const std::string b = odd ? "" : " r=\"B" + r + "\"";
    if (s.numeric_gid) {
      const std::string stored = odd ? s.gid.substr(0, 1) + "." + s.gid.substr(1) + "E+" + std::to_string(s.gid.size() - 1)
                                     : s.gid;
      rows += "<x:c" + b + " s=\"1\"><x:v>" + stored + "</x:v></x:c>";
    } else {
      rows += "<x:c" + b + " t=\"s\"><x:v>" + shared("<t>" + xml(s.gid) + "</t>") + "</x:v></x:c>";
    }
    rows += "<x:c r=\"C" + r + "\"><x:v>" + s.price + "</x:v></x:c>";
    rows += "<x:c r=\"D" + r + "\" s=\"2\"/>";
    if (!s.level.empty()) rows += inline_cell("E" + r, s.level);
    if (!s.caption.empty()) rows += s_cell("F" + r, s.caption);
    rows += "</x:row>";
  }
  // A formatted but empty row at the end, as Excel leaves them.
  rows += "<x:row r=\"" + std::to_string(n + 1) + "\"><x:c r=\"A" + std::to_string(n + 1) + "\" s=\"3\"/></x:row>";
  const std::string sheet =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:dimension "
      "ref=\"A1:F53\"/><x:sheetData>" +
      rows +
      "</x:sheetData><x:mergeCells count=\"2\"><x:mergeCell ref=\"A1:F1\"/><x:mergeCell "
      "ref=\"C2:D2\"/></x:mergeCells></x:worksheet>";
  return make_xlsx({{"Sheet1", sheet}}, strings);
}

std::string openpyxl_workbook(const scratch& dir) {
  write_file(dir / "source.csv", fifty_items_csv("\n"));
  const std::string command = std::string(QUORVANE_PYTHON) + " " + QUORVANE_MAKE_WORKBOOK + " " + (dir / "source.csv") +
                              " " + (dir / "made.xlsx");
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openpyxl could not make the workbook");
  return read_file(dir / "made.xlsx");
}
