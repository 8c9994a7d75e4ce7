#pragma once
// Excel 97-2003 workbooks (.xls) made record by record, for the shapes
// that xlwt never writes: error and TRUE/FALSE cells, formulas with their
// last values, dates, and damaged or hostile records.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace biff {

std::string record(std::uint16_t type, std::string_view body);

// Cell records (BIFF8); xf 0 is a plain cell, date_xf a date.
inline constexpr std::uint16_t date_xf = 15;
std::string label(std::uint16_t row, std::uint16_t column, std::string_view utf8);
std::string number(std::uint16_t row, std::uint16_t column, double value, std::uint16_t xf = 0);
std::string boolean(std::uint16_t row, std::uint16_t column, bool value);
// 0x2A #N/A, 0x07 #DIV/0!
std::string error(std::uint16_t row, std::uint16_t column, unsigned char code);
std::string dimensions(std::uint32_t rows, std::uint16_t columns);
// A formula's record with its last value, as Excel writes them (a text
// value in the STRING record after it).
std::string formula_number(std::uint16_t row, std::uint16_t column, double value);
std::string formula_text(std::uint16_t row, std::uint16_t column, std::string_view utf8);
std::string formula_boolean(std::uint16_t row, std::uint16_t column, bool value);
std::string formula_error(std::uint16_t row, std::uint16_t column, unsigned char code);
// A formula whose text value is missing its STRING record.
std::string formula_without_text(std::uint16_t row, std::uint16_t column);

// A row of labels, a cell each.
std::string labels(std::uint16_t row, const std::vector<std::string>& cells);

struct sheet {
  std::string name;
  std::string records;     // between its BOF and EOF
  unsigned char type = 0;  // 0 a worksheet, 2 a chart
  bool ended = true;       // its EOF record written
};

// The workbook stream: the globals (xfs cell formats, the sheets) and the
// sheets after them. biff5 writes version 5's BOF.
std::string stream(const std::vector<sheet>& sheets, std::size_t xfs = 16, bool biff5 = false);

struct container {
  std::vector<std::string> names{"Workbook"};  // one entry each, the same stream
  bool mini = false;                           // the stream in the mini stream
  std::optional<std::uint32_t> root_size;      // the root entry's size as declared
  bool root_loops = false;                     // the mini stream's chain loops
};

// A compound file of 512-byte sectors holding the stream.
std::string compound(std::string_view workbook, const container& c = {});

// A workbook of one sheet "Sheet1" of these records.
std::string workbook(const std::string& records);

}  // namespace biff
