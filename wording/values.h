#pragma once
// A finding's fields as the tables take them apart: values one a line,
// and a column choice ("keyword=A,gid=D") by role.

#include <string>
#include <string_view>
#include <vector>

#include "wording/language.h"

namespace wording {

// "a\nb" as {"a", "b"}; "" as {}.
std::vector<std::string> lines_of(std::string_view values);

// The values one a line joined with between.
std::string joined(std::string_view values, std::string_view between);

// The column a choice gives a role: "D" for "gid" in "keyword=A,gid=D";
// empty when it gives none.
std::string chosen_column(std::string_view choice, std::string_view role);

// The role a choice names first: "gid" of "gid=B".
std::string_view first_role(std::string_view choice);

// "U+0009 (a tab)", "U+202E（改变文字方向的字符）": a character that cannot be
// seen, by its code and what it is.
std::string character_words(char32_t code, language in);

}  // namespace wording
