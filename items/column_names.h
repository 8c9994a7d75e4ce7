#pragma once
// The columns an item list may have, the header names that mark them
// (English or Chinese; case and surrounding spaces do not matter), and
// spreadsheet column letters.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace items {

enum class column_role { keyword, gid, level, caption, copies };

inline constexpr column_role all_roles[] = {column_role::keyword, column_role::gid, column_role::level,
                                            column_role::caption, column_role::copies};

// "keyword", "item ID", "level", "caption", "copies".
std::string_view role_name(column_role role) noexcept;

// "keyword", "gid", "level", "caption": the role's name in a column choice.
std::string_view choice_name(column_role role) noexcept;

// How well a header name marks its column: when two columns of a header
// name the same role, the better rank wins ("关键词" over "宝贝名称", "宝贝ID"
// over a plain "ID"); a tie is for the user to settle.
enum class header_rank { own, shop_export, fallback };

// The tool's own header names of a role, one a line, for a finding's
// advice: "keyword\n关键词\n搜索词\n关键字".
std::string role_header_names(column_role role);

// A header cell without surrounding spaces (ideographic and no-break
// spaces too).
std::string_view trimmed_header(std::string_view name) noexcept;

// The same with A-Z lowered: what header names are compared by.
std::string normalised_header(std::string_view name);

// The role a name stands for, the tool's own names first ("标题" is the
// caption): what a column choice such as "宝贝ID=D" is written with.
std::optional<column_role> role_of_header(std::string_view name);

// How a header cell marks a role, when it does: a cell may mark more than
// one ("标题" is the caption, or the keyword when nothing else is).
std::optional<header_rank> rank_as(std::string_view name, column_role role);

// Whether a header cell names any role.
bool is_known_header(std::string_view name);

// 0 -> "A", 25 -> "Z", 26 -> "AA".
std::string column_letters(std::size_t index);

// "B" or "b" -> 1; nothing unless the text is letters up to "XFD", the
// last column of a spreadsheet.
std::optional<std::size_t> column_index(std::string_view letters) noexcept;

}  // namespace items
