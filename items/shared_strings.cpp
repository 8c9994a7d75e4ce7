#include "items/shared_strings.h"

#include <cstring>
#include <new>

#include "items/error.h"
#include "items/expat_parser.h"

namespace items {

namespace {

struct table_reader {
  std::string& pool;
  std::vector<std::uint64_t>& ends;
  std::size_t keep;
  bool in_item = false;
  std::uint64_t item_start = 0;
  string_item_text text;
};

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char**) {
  auto& r = *static_cast<table_reader*>(data);
  const std::string_view element = local_name(name);
  if (element == "si") {
    r.in_item = true;
    r.item_start = r.pool.size();
    r.text = {};
  } else if (r.in_item) {
    r.text.start(element);
  }
}

void XMLCALL on_end(void* data, const XML_Char* name) {
  auto& r = *static_cast<table_reader*>(data);
  const std::string_view element = local_name(name);
  if (element == "si") {
    r.in_item = false;
    r.ends.push_back(r.pool.size());
  } else if (r.in_item) {
    r.text.end(element);
  }
}

void XMLCALL on_text(void* data, const XML_Char* s, int length) {
  auto& r = *static_cast<table_reader*>(data);
  if (!r.in_item || !r.text.collecting()) return;
  const std::size_t used = r.pool.size() - r.item_start;
  if (used < r.keep) r.pool.append(s, std::min(static_cast<std::size_t>(length), r.keep - used));
}

}  // namespace

shared_strings::shared_strings(chunk_source& part, std::size_t keep, const std::string& workbook) {
  expat_parser p = make_expat_parser();
  table_reader reader{pool_, ends_, keep, false, 0, {}};
  XML_SetUserData(p.get(), &reader);
  XML_SetElementHandler(p.get(), on_start, on_end);
  XML_SetCharacterDataHandler(p.get(), on_text);
  for (;;) {
    const std::string_view piece = part.next_chunk();
    const bool last = piece.empty();
    if (!last) {
      void* buffer = XML_GetBuffer(p.get(), static_cast<int>(piece.size()));
      if (!buffer) throw std::bad_alloc();
      std::memcpy(buffer, piece.data(), piece.size());
    }
    if (XML_ParseBuffer(p.get(), static_cast<int>(piece.size()), last) != XML_STATUS_OK)
      throw error(workbook + " is damaged: its shared strings are not valid XML (" + expat_error(p.get()) + ")");
    if (last) break;
  }
}

std::string_view shared_strings::at(std::size_t i) const noexcept {
  const std::uint64_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(pool_).substr(begin, ends_[i] - begin);
}

}  // namespace items
