#pragma once
// The small parts of an XLSX workbook: its list of sheets and where each
// sheet and the shared strings are stored, read with pugixml.

#include <optional>
#include <string>
#include <vector>

#include "items/sheet_choice.h"
#include "items/zip_archive.h"

namespace items {

class workbook {
 public:
  // items::error when the parts are missing or not valid XML.
  explicit workbook(const zip_archive& zip);

  const std::vector<sheet_entry>& sheets() const noexcept { return sheets_; }
  const std::optional<std::string>& shared_strings_part() const noexcept { return shared_strings_; }

  // The sheet by name (exact, or ignoring case and surrounding spaces), or
  // with an empty name the first visible worksheet; items::error naming
  // the sheets there are when there is no such sheet.
  const sheet_entry& choose(const std::string& wanted) const;

 private:
  std::string name_;
  std::vector<sheet_entry> sheets_;
  std::optional<std::string> shared_strings_;
};

}  // namespace items
