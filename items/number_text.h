#pragma once
// A number stored in a sheet cell as a seller sees it. Whole numbers come
// out as their digits, so an item ID stored as the number 600123456789
// reads "600123456789" (Excel's General format would show 6.00123E+11 in a
// narrow column, which is not what was typed). A whole number of more than
// 15 digits has lost its last digits already (Excel keeps 15) and, like a
// fraction, is written with 15 significant digits, as "6.00123456789123E+18"
// or "12.5".

#include <string>
#include <string_view>

namespace items {

// The text of a cell's stored value; the value itself when it is not a
// number.
std::string number_text(std::string_view stored);

}  // namespace items
