#pragma once
// Item IDs that Excel has turned into numbers. A long ID in a column
// formatted as a number is shown, and saved as CSV, as Excel displays it:
//  - in scientific notation, "6.00123E+11" (or "6.00123456789e+11" from
//    other programs), its last digits gone;
//  - with a decimal part added, "600123456789.0" (and "…00");
//  - with digit grouping, "600,123,456,789".
// Encoding any of these makes a code that opens the wrong item or none.

#include <optional>
#include <string_view>

#include "findings/finding.h"

namespace items {

// id_scientific, id_decimal or id_grouped; nothing when the ID looks whole.
std::optional<findings::kind> excel_damage(std::string_view id);

}  // namespace items
