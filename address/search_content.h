#pragma once
// What a keyword and an item ID encode: the shop's search address, the
// keyword, "&gid=" and the ID, as the window builds it; with escaping, the
// keyword and the ID percent-encoded (UTF-8, RFC 3986 unreserved kept).

#include <string>
#include <string_view>

namespace output {

// All texts GBK; prefix is 搜索前缀's. error when a text cannot be escaped.
std::string search_content(std::string_view prefix, std::string_view keyword, std::string_view gid, bool escape);

// The same with the item-ID key as given (the window lets it be edited);
// the key and the prefix go in as they are.
std::string search_content(std::string_view prefix, std::string_view keyword, std::string_view key,
                           std::string_view gid, bool escape);

}  // namespace output
