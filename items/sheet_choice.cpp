#include "items/sheet_choice.h"

#include "items/column_names.h"
#include "items/error.h"

namespace items {

const sheet_entry& choose_sheet(const std::vector<sheet_entry>& sheets, const std::string& wanted,
                                const std::string& name) {
  if (wanted.empty()) {
    const sheet_entry* first = nullptr;
    for (const sheet_entry& s : sheets) {
      if (!s.worksheet) continue;
      if (!s.hidden) return s;
      if (!first) first = &s;
    }
    if (first) return *first;
    throw error(name + " has no sheet with a table");
  }
  const sheet_entry* match = nullptr;
  for (const sheet_entry& s : sheets) {
    if (s.name == wanted) match = &s;
  }
  for (const sheet_entry& s : sheets) {
    if (!match && normalised_header(s.name) == normalised_header(wanted)) match = &s;
  }
  if (match && !match->worksheet) throw error(name + ": the sheet \"" + wanted + "\" is a chart, not a table");
  if (match) return *match;
  std::string names;
  for (const sheet_entry& s : sheets) names += (names.empty() ? "\"" : ", \"") + s.name + "\"";
  throw error(name + " has no sheet named \"" + wanted + "\"; its sheets are " + names);
}

}  // namespace items
