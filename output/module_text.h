#pragma once
// Texts crossing into and out of the module, whose texts are GBK.

#include <string>
#include <string_view>

namespace output {

// A UTF-8 text as the module's GBK (written as GB18030, so every character
// is kept); error naming what it is when it is not valid UTF-8.
std::string module_text(std::string_view utf8, std::string_view what);

// A GBK text of the module in UTF-8; the bytes as they are when they are
// not valid GBK.
std::string utf8_text(std::string_view gbk);

}  // namespace output
