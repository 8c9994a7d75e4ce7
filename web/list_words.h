#pragma once
// The page's words for what the item-list reader found: a list refused,
// a row's fault. One place, so that every list text the page shows comes
// through the same table.

#include <exception>
#include <string>

#include "items/item_row.h"

namespace web {

// Why the list cannot be read at all.
std::string list_refusal_text(const std::exception& e);

// Why a row that is not usable cannot be used, and the same without its
// own values (rows that fail alike are told together).
std::string row_fault_text(const items::item_row& row);
std::string row_fault_kind_text(const items::item_row& row);

}  // namespace web
