#pragma once
// 分割字符, the encoder's character splitter in the module's plain design:
// the list of a GBK text's characters, made in two passes over its bytes.
// The encoder walks them with 逐个字符 instead; the tests hold the two to
// each other.

#include <string>
#include <string_view>
#include <vector>

// The characters of the text, in order; the events are pumped once a byte
// in the first pass and once a character in the second.
std::vector<std::string> 分割字符(std::string_view 文本);
