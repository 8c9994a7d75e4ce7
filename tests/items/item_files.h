#pragma once
// Files for the item-list tests: a scratch folder, workbooks made by hand
// through libzip, and the fifty items every format must give alike.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "items/error.h"
#include "items/item_reader.h"

class scratch {
 public:
  scratch();
  ~scratch();
  scratch(const scratch&) = delete;
  scratch& operator=(const scratch&) = delete;
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);

// A zip archive with these entries, in this order.
std::string make_zip(const std::vector<std::pair<std::string, std::string>>& entries);

// An XLSX workbook of one or more sheets (name, sheet XML), with a shared
// string table when strings is not empty.
std::string make_xlsx(const std::vector<std::pair<std::string, std::string>>& sheets,
                      const std::vector<std::string>& strings = {});

std::string to_gb18030(const std::string& utf8);
// UTF-16 with its byte-order mark, as Excel saves "Unicode Text".
std::string to_utf16(const std::string& utf8, bool big_endian = false);

// Every row of a list.
std::vector<items::item_row> read_all(items::item_reader& reader);
std::vector<items::item_row> read_all(const std::string& bytes, const items::read_options& options = {},
                                      const std::string& name = "items.csv");

// A finding in the English words quorvane-cli prints; "" for none.
std::string said(const findings::finding& found);
std::string said(const std::optional<findings::finding>& found);
std::vector<std::string> said(const std::vector<findings::finding>& found);

// The items::error that the action throws, in English, or "(no error)".
template <typename Action>
std::string error_of(Action action) {
  try {
    action();
  } catch (const items::error& e) {
    return said(e.found());
  }
  return "(no error)";
}

// The fault of the first row that has one, where it is first, or "".
std::string first_fault(const std::vector<items::item_row>& rows);

struct sample_item {
  std::string keyword;
  std::string gid;
  bool numeric_gid = false;  // stored as a number in a workbook
  std::string price;
  std::string level;
  std::string caption;
};

const std::vector<sample_item>& fifty_items();

// The fifty items as a UTF-8 CSV: 关键词,宝贝ID,价格,容错等级,标题; or with
// another separator.
std::string fifty_items_csv(const std::string& line_end, char separator = ',');

// What reading them must give.
std::vector<items::item_row> fifty_item_rows();

// The fifty items in a workbook as Excel writes one, with more of the forms
// a reader meets: a title row merged across the sheet above the header, a
// header cell merged over an empty column, shared strings with phonetic
// guides and rich text runs, inline strings, IDs stored as numbers (one in
// the exponent form), cells without a reference, and a namespace prefix.
std::string handmade_workbook();

// The fifty items in a workbook made by openpyxl (make_workbook.py), in a
// sheet named 商品 before another; dir holds its files while it is made.
std::string openpyxl_workbook(const scratch& dir);

// The same as an Excel 97-2003 workbook (.xls) made by xlwt (make_xls.py).
std::string xlwt_workbook(const scratch& dir);

using sheet_rows = std::vector<std::vector<std::string>>;

// Rows as they are in an .xls workbook of one sheet, by xlwt (cells of
// digits stored as numbers); dir holds its files while it is made.
std::string make_xls(const scratch& dir, const sheet_rows& rows);

// An OpenDocument spreadsheet of these tables (name, content.xml's rows);
// ods_row makes a row's XML: cells of digits stored as numbers, the others
// as text.
std::string make_ods(const std::vector<std::pair<std::string, std::string>>& tables);
std::string ods_row(const std::vector<std::string>& cells, const std::string& attributes = "");

// The fifty items in an OpenDocument spreadsheet as LibreOffice writes
// one: a table 商品 before another, numbers with their stored values,
// spaces as <text:s/>, a line break as two paragraphs, an empty column and
// empty cells repeated, a note in a cell, the empty rows repeated to the
// sheet's end.
std::string fifty_items_ods();

// A shop export as sellers have it, 宝贝名称,宝贝ID,价格,库存,商家编码 and two
// items (雨靴 男款 600123456789, 靴子 600123456790), saved every way the
// tool reads: (file name, bytes) for CSV in UTF-8 and GB18030, Excel's
// "Unicode Text", tab- and semicolon-separated text, .xlsx, .xls and .ods.
std::vector<std::pair<std::string, std::string>> shop_export_forms(const scratch& dir);

// 淘宝助理's export as sellers have it: a line "version 1.00", the English
// header (title, cid, …, num_id, …), the same header in Chinese (宝贝名称,
// 宝贝类目, …, 数字ID, …) and assistant_export_items, tab-separated. As
// (file name, bytes): UTF-16 LE with its mark and CRLF, the same with LF,
// and saved again as .xlsx by openpyxl.
std::vector<std::pair<std::string, std::string>> assistant_export_forms(const scratch& dir);
// The export's items: keyword and item ID.
const std::vector<std::pair<std::string, std::string>>& assistant_export_items();

// Compares what does not depend on the format: ordinal, texts and fault.
struct row_view {
  std::size_t ordinal;
  std::string keyword, gid;
  std::optional<std::string> level, caption;
  std::string fault;
  bool operator==(const row_view&) const = default;
};
std::vector<row_view> views(const std::vector<items::item_row>& rows);
void PrintTo(const row_view& r, std::ostream* os);
