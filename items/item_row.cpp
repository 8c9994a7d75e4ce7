#include "items/item_row.h"

namespace items {

std::string where(const item_row& row) {
  return "row " + std::to_string(row.ordinal) + (row.format == list_format::csv ? " (line " : " (sheet row ") +
         std::to_string(row.source) + ")";
}

}  // namespace items
