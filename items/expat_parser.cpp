#include "items/expat_parser.h"

#include <new>

namespace items {

expat_parser make_expat_parser() {
  expat_parser p(XML_ParserCreateNS(nullptr, ' '));
  if (!p) throw std::bad_alloc();
  return p;
}

std::string_view local_name(const XML_Char* name) noexcept {
  const std::string_view n(name);
  const std::size_t space = n.rfind(' ');
  return space == std::string_view::npos ? n : n.substr(space + 1);
}

const XML_Char* attribute(const XML_Char** attributes, std::string_view local) noexcept {
  for (std::size_t i = 0; attributes[i]; i += 2) {
    if (local_name(attributes[i]) == local) return attributes[i + 1];
  }
  return nullptr;
}

std::string expat_error(XML_Parser p) {
  return "line " + std::to_string(XML_GetCurrentLineNumber(p)) + ": " + XML_ErrorString(XML_GetErrorCode(p));
}

void string_item_text::start(std::string_view element) noexcept {
  if (element == "rPh") ++rph_depth_;
  if (element == "t") in_t_ = true;
}

void string_item_text::end(std::string_view element) noexcept {
  if (element == "rPh" && rph_depth_ > 0) --rph_depth_;
  if (element == "t") in_t_ = false;
}

}  // namespace items
