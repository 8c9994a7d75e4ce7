#pragma once
// What a batch makes of an item ID: the name of the row's file in its
// out-dir, and of the temporary file written first. For any ID, in every
// format, the name must be one safe file name: no '/', no NUL, no leading
// '.', so never "." or ".." and nothing that leaves the folder; only ASCII
// letters, digits, '-', '_' and '.'; the row number first, the ID's part
// at most 64 bytes; within NAME_MAX; and a name that a later batch into
// the folder recognises as a batch's own. The temporary name (from
// output/atomic_file.h) must be one hidden file name within NAME_MAX that
// the clean-up of an interrupted batch recognises and maps back to it.

#include <cstddef>
#include <string_view>

namespace fuzz {

void check_batch_file_names(std::string_view gid, std::size_t row);

}  // namespace fuzz
