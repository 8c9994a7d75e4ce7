#pragma once
// A choice of columns made by the user, "keyword=B,gid=D": each entry names
// a column by its letters or by its header, for a role named as in a
// header ("keyword", "gid", "关键词", ...).

#include <string>
#include <string_view>
#include <vector>

#include "items/column_names.h"

namespace items {

struct column_map_entry {
  column_role role;
  std::string column;  // letters or a header name, trimmed
};

using column_map = std::vector<column_map_entry>;

// Empty for an empty text; items::error when an entry cannot be read.
column_map parse_column_map(std::string_view text);

}  // namespace items
