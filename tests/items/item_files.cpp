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

#include "items/column_names.h"
#include "platform/encoding.h"
#include "wording/say.h"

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
  std::string book =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + main + "\" xmlns:r=\"" + rels + "\"><sheets>";
  std::string links =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  std::vector<std::pair<std::string, std::string>> entries;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    book += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    links +=
        "<Relationship Id=\"rId" + n + "\" Type=\"" + rels + "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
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
  entries.insert(
      entries.begin(),
      {{"[Content_Types].xml", "<Types/>"}, {"xl/workbook.xml", book}, {"xl/_rels/workbook.xml.rels", links}});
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

std::string said(const findings::finding& found) { return wording::english(found); }

std::string said(const std::optional<findings::finding>& found) { return found ? said(*found) : std::string(); }

std::vector<std::string> said(const std::vector<findings::finding>& found) {
  std::vector<std::string> out;
  for (const findings::finding& f : found) out.push_back(said(f));
  return out;
}

std::string first_fault(const std::vector<items::item_row>& rows) {
  for (const items::item_row& r : rows) {
    if (r.fault) return said(items::where(r)) + ": " + said(r.fault);
  }
  return "";
}

const std::vector<sample_item>& fifty_items() {
  static const std::vector<sample_item> all = [] {
    const std::vector<std::string> words{"雨靴",   "rain boots", "say \"hi\"", "毛衣, 羊绒", "two lines",
                                         "笑脸 😀", "€ 价格",     "café",       "Tシャツ",    "  spaced  "};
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

std::string quoted(const std::string& field, char separator = ',') {
  if (field.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) return field;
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
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string fifty_items_csv(const std::string& line_end, char separator) {
  const std::string sep(1, separator);
  std::string out = "关键词" + sep + "宝贝ID" + sep + "价格" + sep + "容错等级" + sep + "标题" + line_end;
  for (const sample_item& s : fifty_items()) {
    out += quoted(s.keyword, separator) + sep + quoted(s.gid, separator) + sep + s.price + sep + s.level + sep +
           quoted(s.caption, separator) + line_end;
  }
  return out;
}

std::string to_utf16(const std::string& utf8, bool big_endian) {
  return (big_endian ? "\xFE\xFF" : "\xFF\xFE") +
         platform::convert(utf8, "UTF-8", big_endian ? "UTF-16BE" : "UTF-16LE").value();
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
  for (const items::item_row& r : rows) out.push_back({r.ordinal, r.keyword, r.gid, r.level, r.caption, said(r.fault)});
  return out;
}

void PrintTo(const row_view& r, std::ostream* os) {
  *os << "{" << r.ordinal << ", " << testing::PrintToString(r.keyword) << ", " << testing::PrintToString(r.gid) << ", "
      << testing::PrintToString(r.level) << ", " << testing::PrintToString(r.caption) << ", "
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
          inline_cell("E2", " 容错等级 ") + "<x:c r=\"F2\" t=\"s\"><x:v>" +
          shared("<t>标题</t><rPh sb=\"0\" eb=\"2\"><t>biaoti</t></rPh>") + "</x:v></x:c></x:row>";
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
              shared("<r><t xml:space=\"preserve\">" + xml(head) +
                     "</t></r><r><rPr><b/></rPr><t "
                     "xml:space=\"preserve\">" +
                     xml(tail) + "</t></r>") +
              "</x:v></x:c>";
    } else {
      rows += inline_cell("A" + r, s.keyword);
    }
    const std::string b = odd ? "" : " r=\"B" + r + "\"";
    if (s.numeric_gid) {
      const std::string stored =
          odd ? s.gid.substr(0, 1) + "." + s.gid.substr(1) + "E+" + std::to_string(s.gid.size() - 1) : s.gid;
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

std::string xlwt_workbook(const scratch& dir) {
  write_file(dir / "source.csv", fifty_items_csv("\n"));
  const std::string command =
      std::string(QUORVANE_PYTHON) + " " + QUORVANE_MAKE_XLS + " " + (dir / "source.csv") + " " + (dir / "made.xls");
  if (std::system(command.c_str()) != 0) throw std::runtime_error("xlwt could not make the workbook");
  return read_file(dir / "made.xls");
}

std::string make_xls(const scratch& dir, const sheet_rows& rows) {
  std::string csv;
  for (const std::vector<std::string>& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) csv += ',';
      csv += quoted(row[i]);
    }
    csv += '\n';
  }
  write_file(dir / "plain.csv", csv);
  const std::string command = std::string(QUORVANE_PYTHON) + " " + QUORVANE_MAKE_XLS + " --plain " +
                              (dir / "plain.csv") + " " + (dir / "plain.xls");
  if (std::system(command.c_str()) != 0) throw std::runtime_error("xlwt could not make the workbook");
  return read_file(dir / "plain.xls");
}

std::string make_ods(const std::vector<std::pair<std::string, std::string>>& tables) {
  std::string content =
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>";
  for (const auto& [name, rows] : tables)
    content += "<table:table table:name=\"" + xml(name) + "\">" + rows + "</table:table>";
  content += "</office:spreadsheet></office:body></office:document-content>";
  return make_zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

std::string ods_row(const std::vector<std::string>& cells, const std::string& attributes) {
  std::string out = "<table:table-row" + attributes + ">";
  for (const std::string& t : cells) {
    const bool digits = !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
    if (t.empty()) {
      out += "<table:table-cell/>";
    } else if (digits) {
      out += "<table:table-cell office:value-type=\"float\" office:value=\"" + t + "\"><text:p>" + t +
             "</text:p></table:table-cell>";
    } else {
      out += "<table:table-cell office:value-type=\"string\"><text:p>" + xml(t) + "</text:p></table:table-cell>";
    }
  }
  return out + "</table:table-row>";
}

std::vector<std::pair<std::string, std::string>> shop_export_forms(const scratch& dir) {
  const sheet_rows rows{{"宝贝名称", "宝贝ID", "价格", "库存", "商家编码"},
                        {"雨靴 男款", "600123456789", "19.9", "5", "X1"},
                        {"靴子", "600123456790", "9.5", "2", "X2"}};
  const auto text = [&](char separator, const std::string& line_end) {
    std::string out;
    for (const std::vector<std::string>& row : rows) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) out += separator;
        out += row[i];
      }
      out += line_end;
    }
    return out;
  };
  std::string sheet = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
  std::string ods_rows;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    sheet += "<row r=\"" + std::to_string(r + 1) + "\">";
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const std::string& t = rows[r][c];
      const std::string ref = items::column_letters(c) + std::to_string(r + 1);
      sheet += r > 0 && (c == 1 || c == 3) ? "<c r=\"" + ref + "\"><v>" + t + "</v></c>"
                                           : "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + t + "</t></is></c>";
    }
    sheet += "</row>";
    ods_rows += ods_row(rows[r]);
  }
  sheet += "</sheetData></worksheet>";
  return {{"export.csv", "\xEF\xBB\xBF" + text(',', "\r\n")},
          {"gbk.csv", to_gb18030(text(',', "\r\n"))},
          {"unicode.txt", to_utf16(text('\t', "\r\n"))},
          {"tabs.txt", text('\t', "\n")},
          {"semicolons.csv", text(';', "\n")},
          {"export.xlsx", make_xlsx({{"Sheet1", sheet}})},
          {"export.xls", make_xls(dir, rows)},
          {"export.ods", make_ods({{"Sheet1", ods_rows}})}};
}

std::string fifty_items_ods() {
  // Paragraphs for lines, <text:s/> for each space, as ODF keeps them.
  const auto paragraphs = [](const std::string& text) {
    std::string out = "<text:p>";
    for (const char c : text) {
      if (c == '\n') {
        out += "</text:p><text:p>";
      } else if (c == ' ') {
        out += "<text:s/>";
      } else {
        out += xml(std::string(1, c));
      }
    }
    return out + "</text:p>";
  };
  const auto text_cell = [&](const std::string& text) {
    return "<table:table-cell office:value-type=\"string\" calcext:value-type=\"string\">" + paragraphs(text) +
           "</table:table-cell>";
  };
  const auto number_cell = [](const std::string& stored, const std::string& shown) {
    return "<table:table-cell office:value-type=\"float\" office:value=\"" + stored + "\"><text:p>" + shown +
           "</text:p></table:table-cell>";
  };
  std::string rows = "<table:table-row>" + text_cell("关键词") + text_cell("宝贝ID") + text_cell("价格") +
                     "<table:table-cell/>" + text_cell("容错等级") + text_cell("标题") + "</table:table-row>";
  std::size_t n = 0;
  for (const sample_item& s : fifty_items()) {
    ++n;
    rows += "<table:table-row table:style-name=\"ro1\">" + text_cell(s.keyword);
    if (s.numeric_gid) {
      const std::string stored =
          n % 2 == 1 ? s.gid.substr(0, 1) + "." + s.gid.substr(1) + "E+" + std::to_string(s.gid.size() - 1) : s.gid;
      rows += number_cell(stored, "6.00123E+11");
    } else {
      rows += text_cell(s.gid);
    }
    rows += number_cell(s.price, s.price);
    if (s.level.empty()) {
      rows += "<table:table-cell table:number-columns-repeated=\"2\"/>";
    } else {
      rows += "<table:table-cell/>" + text_cell(s.level);
    }
    if (!s.caption.empty()) {
      rows +=
          "<table:table-cell office:value-type=\"string\"><office:annotation><dc:creator>店主</dc:creator>"
          "<text:p>a note</text:p></office:annotation>" +
          paragraphs(s.caption) + "</table:table-cell>";
    }
    rows += "<table:table-cell table:number-columns-repeated=\"1018\"/></table:table-row>";
  }
  rows +=
      "<table:table-row table:number-rows-repeated=\"1048525\"><table:table-cell "
      "table:number-columns-repeated=\"1024\"/></table:table-row>";
  const std::string content =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
      "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\" office:version=\"1.3\">"
      "<office:body><office:spreadsheet><table:table table:name=\"商品\" table:style-name=\"ta1\">"
      "<table:table-column table:number-columns-repeated=\"1024\"/>" +
      rows + "</table:table><table:table table:name=\"其他\"><table:table-row>" + text_cell("not") +
      text_cell("these") +
      "</table:table-row></table:table></office:spreadsheet></office:body></office:document-content>";
  return make_zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                   {"META-INF/manifest.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest "
                    "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\"/>"},
                   {"content.xml", content}});
}

const std::vector<std::pair<std::string, std::string>>& assistant_export_items() {
  static const std::vector<std::pair<std::string, std::string>> items{
      {"雨靴 男款", "600123456789"}, {"儿童雨衣", "600123456790"}, {"折叠伞 三折", "600123456791"}};
  return items;
}

std::vector<std::pair<std::string, std::string>> assistant_export_forms(const scratch& dir) {
  // The columns as 淘宝助理 5 writes them (a part of them): the keyword is
  // title, the item ID num_id, with the category ID cid well before it.
  const std::vector<std::string> english{"title",         "cid",       "seller_cids", "stuff_status", "location_state",
                                         "location_city", "item_type", "price",       "num",          "description",
                                         "outer_id",      "num_id",    "local_cid",   "subtitle"};
  const std::vector<std::string> chinese{"宝贝名称", "宝贝类目", "店铺类目", "新旧程度", "省",
                                         "城市",     "出售方式", "宝贝价格", "宝贝数量", "宝贝描述",
                                         "商家编码", "数字ID",   "本地ID",   "宝贝卖点"};
  std::vector<std::vector<std::string>> rows{{"version 1.00"}, english, chinese};
  int n = 0;
  for (const auto& [keyword, gid] : assistant_export_items()) {
    ++n;
    rows.push_back({keyword, "50012345", "0", "1", "浙江", "杭州", "1", "39.00", "100",
                    "<p>防水</p>\n<p>第 " + std::to_string(n) + " 款</p>", "SJ-" + std::to_string(n), gid, "0",
                    "包邮"});
  }
  const auto text = [&](char separator, const std::string& line_end) {
    std::string out;
    for (const std::vector<std::string>& row : rows) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) out += separator;
        out += quoted(row[i], separator);
      }
      out += line_end;
    }
    return out;
  };
  write_file(dir / "assistant.csv", text(',', "\n"));
  const std::string command = std::string(QUORVANE_PYTHON) + " " + QUORVANE_MAKE_WORKBOOK + " --plain " +
                              (dir / "assistant.csv") + " " + (dir / "assistant.xlsx");
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openpyxl could not make the workbook");
  return {{"assistant.csv", to_utf16(text('\t', "\r\n"))},
          {"assistant-lf.csv", to_utf16(text('\t', "\n"))},
          {"assistant.xlsx", read_file(dir / "assistant.xlsx")}};
}
