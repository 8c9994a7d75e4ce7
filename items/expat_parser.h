#pragma once
// Expat, the streaming XML parser, as a handle that frees itself, with the
// pieces both workbook readers need: element names without their
// namespace, and the text of a string item, which skips the phonetic
// guides (<rPh>) that Excel keeps beside Chinese and Japanese text.

#include <expat.h>

#include <memory>
#include <string>
#include <string_view>

namespace items {

struct expat_freer {
  void operator()(XML_Parser p) const noexcept { XML_ParserFree(p); }
};
using expat_parser = std::unique_ptr<XML_ParserStruct, expat_freer>;

// A parser that reports names as "namespace local"; local_name drops the
// namespace, so that prefixed and plain documents read alike.
expat_parser make_expat_parser();
std::string_view local_name(const XML_Char* name) noexcept;

// The value of an attribute by its local name, or nothing.
const XML_Char* attribute(const XML_Char** attributes, std::string_view local) noexcept;

// "line 3: mismatched tag".
std::string expat_error(XML_Parser p);

// Tracks <t> inside a string item (<si> or <is>), outside <rPh>.
class string_item_text {
 public:
  void start(std::string_view element) noexcept;
  void end(std::string_view element) noexcept;
  // True while character data belongs to the item's text.
  bool collecting() const noexcept { return in_t_ && rph_depth_ == 0; }

 private:
  bool in_t_ = false;
  int rph_depth_ = 0;
};

}  // namespace items
