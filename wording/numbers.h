#pragma once
// Numbers as the tables write them.

#include <cstdint>
#include <string>

#include "wording/language.h"

namespace wording {

// 10000000 as "10,000,000" (both languages group by thousands).
std::string grouped(std::uint64_t n);

// 268435456 as "256 MB", 1500 as "1,500 bytes" / "1,500 字节".
std::string size_text(std::uint64_t bytes, language in);

}  // namespace wording
