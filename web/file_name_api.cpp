// The name the page gives a single code's file, as the window names it
// (batch/safe_name.h): "<keyword>-<ID>" with only what file systems and
// shells take. The keyword crosses as code points, so no UTF-8 is decoded
// here; letters and digits of every script are told by the C library's
// Unicode tables.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cwctype>
#include <string>
#include <string_view>

#include "batch/safe_name.h"

namespace {

std::u32string stem;

}  // namespace

extern "C" {

// The stem's length in code points, which quorvane_file_stem_text() holds;
// 0 when nothing of either is left.
EMSCRIPTEN_KEEPALIVE std::int32_t quorvane_file_stem(const char32_t* keyword, std::int32_t keyword_length,
                                                     const char* gid, std::int32_t gid_length) {
  stem = output::code_file_stem(std::u32string_view(keyword, static_cast<std::size_t>(keyword_length)),
                                std::string_view(gid, static_cast<std::size_t>(gid_length)),
                                [](char32_t c) { return std::iswalnum(static_cast<std::wint_t>(c)) != 0; });
  return static_cast<std::int32_t>(stem.size());
}

EMSCRIPTEN_KEEPALIVE const char32_t* quorvane_file_stem_text() { return stem.data(); }

}  // extern "C"
