#include "items/item_row.h"

namespace items {

findings::finding where(const item_row& row) {
  findings::finding f;
  f.what = row.format == list_format::csv ? findings::kind::row_place : findings::kind::sheet_row_place;
  f.row = row.ordinal;
  f.line = row.source;
  return f;
}

}  // namespace items
