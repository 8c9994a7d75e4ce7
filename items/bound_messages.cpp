#include "items/bound_messages.h"

namespace items {

std::string grouped(std::uint64_t n) {
  std::string digits = std::to_string(n);
  for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}

std::string size_text(std::uint64_t bytes) {
  constexpr std::uint64_t kb = 1024;
  constexpr std::uint64_t mb = kb * kb;
  if (bytes >= mb && bytes % mb == 0) return grouped(bytes / mb) + " MB";
  if (bytes >= kb && bytes % kb == 0) return grouped(bytes / kb) + " KB";
  return grouped(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string too_large_message(const std::string& name, std::uint64_t limit) {
  return name + " is larger than " + size_text(limit) +
         ", the most this tool reads as one item list; split it into smaller lists";
}

std::string too_large_unpacked_message(const std::string& name, std::uint64_t limit) {
  return name + " unpacks to more than " + size_text(limit) +
         ", the most this tool reads as one item list; split it into smaller lists";
}

std::string too_many_rows_message(const std::string& name, std::uint64_t limit) {
  return name + " has more than " + grouped(limit) +
         " rows, the most this tool reads from one item list; split it into smaller lists";
}

}  // namespace items
