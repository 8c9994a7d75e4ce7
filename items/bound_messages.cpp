#include "items/bound_messages.h"

namespace items {

std::string grouped(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string size_text(std::uint64_t bytes) {
  constexpr std::uint64_t kb = 1024;
  constexpr std::uint64_t mb = kb * kb;
  std::string text;
  if (bytes >= mb && bytes % mb == 0) {
    text = grouped(bytes / mb);
    text += " MB";
  } else if (bytes >= kb && bytes % kb == 0) {
    text = grouped(bytes / kb);
    text += " KB";
  } else {
    text = grouped(bytes);
    text += bytes == 1 ? " byte" : " bytes";
  }
  return text;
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

namespace {

const char* const save_again =
    "; it is not read. Open it in Excel or WPS and save it again as .xlsx, or export the list as CSV";

}  // namespace

std::string document_type_message(const std::string& name, const std::string& part) {
  return name + ": its part " + part +
         " declares a document type (<!DOCTYPE>), which spreadsheets never need and which can make a small file "
         "unpack into gigabytes" +
         save_again;
}

std::string xml_token_message(const std::string& name, const std::string& part, std::uint64_t limit) {
  return name + ": its part " + part + " has an XML tag longer than " + size_text(limit) +
         ", which no spreadsheet program writes" + save_again;
}

std::string xml_depth_message(const std::string& name, const std::string& part, int limit) {
  return name + ": its part " + part + " nests XML elements more than " + std::to_string(limit) +
         " deep, which no spreadsheet program does" + save_again;
}

}  // namespace items
