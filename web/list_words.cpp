#include "web/list_words.h"

#include "findings/failure.h"
#include "items/error.h"
#include "wording/say.h"

namespace web {

std::string list_refusal_text(const std::exception& e) {
  if (const auto* c = dynamic_cast<const items::column_error*>(&e)) {
    // The page has a column chooser, not the CLI's options.
    findings::finding found = c->found();
    found.line = 1;
    return wording::chinese(found);
  }
  if (const auto* f = dynamic_cast<const findings::failure*>(&e)) return wording::say(*f, wording::language::chinese);
  return e.what();
}

std::string row_fault_text(const items::item_row& row) {
  return wording::chinese(items::where(row)) + "：" + wording::chinese(*row.fault);
}

std::string row_fault_kind_text(const items::item_row& row) {
  // What rows that fail alike share: the fault without the row's own values.
  findings::finding shared = *row.fault;
  shared.row = 0;
  shared.line = 0;
  shared.text.clear();
  shared.count = 0;
  return wording::chinese(shared);
}

}  // namespace web
