#pragma once
// The messages that name a bound of an item list.

#include <cstdint>
#include <string>

namespace items {

// 10000000 as "10,000,000".
std::string grouped(std::uint64_t n);

// 268435456 as "256 MB", 1500 as "1500 bytes".
std::string size_text(std::uint64_t bytes);

std::string too_large_message(const std::string& name, std::uint64_t limit);
// For a workbook whose cells unpack to more than the bound.
std::string too_large_unpacked_message(const std::string& name, std::uint64_t limit);
std::string too_many_rows_message(const std::string& name, std::uint64_t limit);

// For a workbook part that no spreadsheet program writes: a document
// type, a tag longer than the bound, elements nested deeper than it.
std::string document_type_message(const std::string& name, const std::string& part);
std::string xml_token_message(const std::string& name, const std::string& part, std::uint64_t limit);
std::string xml_depth_message(const std::string& name, const std::string& part, int limit);

}  // namespace items
