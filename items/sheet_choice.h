#pragma once
// Which sheet of a workbook is read: one by name, or the first visible
// worksheet.

#include <string>
#include <vector>

namespace items {

struct sheet_entry {
  std::string name;
  std::string part;       // the zip entry, "xl/worksheets/sheet1.xml"; empty for other formats
  bool worksheet = true;  // false for a chart sheet
  bool hidden = false;
};

// The sheet by name (exact, or ignoring case and surrounding spaces), or
// with an empty name the first visible worksheet; items::error naming the
// sheets there are when there is no such sheet. name: the file.
const sheet_entry& choose_sheet(const std::vector<sheet_entry>& sheets, const std::string& wanted,
                                const std::string& name);

}  // namespace items
