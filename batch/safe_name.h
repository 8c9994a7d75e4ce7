#pragma once
// File names safe on any file system and in any shell: the batch's files,
// NNNN-<gid>.<ext>, and the readable keyword a single code's name starts with.

#include <cstddef>
#include <string>
#include <string_view>

namespace output {

// The gid with only ASCII letters, digits, '-', '_' and '.' kept; every run
// of other characters (a UTF-8 character counts as one) becomes one '_',
// none at either end, and the result is at most 64 bytes.
std::string safe_stem(std::string_view gid);

// Whether a character is a letter or a digit of any script: the front end
// that has the Unicode tables says.
using letter_test = bool (*)(char32_t);

// A keyword as the start of a file name a seller can read (a single code's,
// named by its keyword): letters and digits as letter_or_digit says, '-',
// '_' and '.' kept; each run of anything else becomes one '_', none at
// either end; no leading dot; at most 40 characters.
std::u32string readable_stem(std::u32string_view keyword, letter_test letter_or_digit);

// A single code's file name without its extension, as the window and the
// page name it: the keyword's readable_stem, '-', the ID's safe_stem;
// either alone when the other leaves nothing; empty when both do.
std::u32string code_file_stem(std::u32string_view keyword, std::string_view gid, letter_test letter_or_digit);

// "0007-<safe gid><ext>", or "0007<ext>" when nothing of the gid is left.
std::string batch_file_name(std::size_t row, std::string_view gid, std::string_view extension);

// Whether a file name has that form, in any of the formats: the files a
// batch makes, which a later batch into the same folder may find.
bool is_batch_file_name(std::string_view name);

}  // namespace output
