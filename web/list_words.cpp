#include "web/list_words.h"

#include "findings/failure.h"
#include "wording/say.h"

namespace web {

// The reader's own errors and row faults are still English sentences,
// shown as they are; what it reports as findings is worded in Chinese.
std::string list_refusal_text(const std::exception& e) {
  if (const auto* f = dynamic_cast<const findings::failure*>(&e)) return wording::chinese(f->found());
  return e.what();
}

std::string row_fault_text(const items::item_row& row) { return items::where(row) + ": " + row.fault; }

std::string row_fault_kind_text(const items::item_row& row) {
  return row.fault_kind.empty() ? row.fault : row.fault_kind;
}

}  // namespace web
