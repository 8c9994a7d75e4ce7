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
    throw error(list_finding(findings::kind::sheet_none, name));
  }
  const sheet_entry* match = nullptr;
  for (const sheet_entry& s : sheets) {
    if (s.name == wanted) match = &s;
  }
  for (const sheet_entry& s : sheets) {
    if (!match && normalised_header(s.name) == normalised_header(wanted)) match = &s;
  }
  if (match && !match->worksheet) throw error(list_finding(findings::kind::sheet_is_chart, name, wanted));
  if (match) return *match;
  // A workbook of thousands of sheets is named by its first few.
  constexpr std::size_t most_named = 20;
  findings::finding f = list_finding(findings::kind::sheet_not_found, name, wanted);
  for (std::size_t i = 0; i < sheets.size() && i < most_named; ++i) f.text += (i == 0 ? "" : "\n") + sheets[i].name;
  if (sheets.size() > most_named) f.count = sheets.size() - most_named;
  throw error(std::move(f));
}

}  // namespace items
