#pragma once
// Text encoding conversion at the edges of the module. The module's texts
// are GBK; every GBK name is decoded as GB18030, its superset, so that any
// character a user can type converts. In the browser they are UTF-8 and
// a conversion only checks them (utf8_encoding.cpp).

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Converts bytes from one encoding to another; nothing when the bytes are
// not valid text in the source encoding or cannot be written in the target.
// The conversion descriptor of a pair of encodings is opened once per
// thread and kept; plain ASCII between GBK and UTF-8 is copied as it is.
std::optional<std::string> convert(std::string_view bytes, std::string_view from, std::string_view to);

// The same, but an invalid input gives an empty text.
std::string convert_or_empty(std::string_view bytes, std::string_view from, std::string_view to);

std::optional<std::string> gbk_to_utf8(std::string_view gbk);
std::optional<std::string> utf8_to_gbk(std::string_view utf8);

}  // namespace platform
