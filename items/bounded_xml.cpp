#include "items/bounded_xml.h"

#include <cstring>
#include <new>

#include "items/error.h"

namespace items {

bounded_xml::bounded_xml(chunk_source& part, handler& events, const xml_bounds& bounds, std::string workbook,
                         std::string part_name)
    : part_(part),
      events_(events),
      bounds_(bounds),
      workbook_(std::move(workbook)),
      part_name_(std::move(part_name)),
      parser_(make_expat_parser()) {
  XML_Parser p = parser_.get();
  XML_SetUserData(p, this);
  XML_SetElementHandler(p, on_start, on_end);
  XML_SetCharacterDataHandler(p, on_text);
  // Every other event (comments, processing instructions, white space
  // around the root) still marks where the last token ended.
  XML_SetDefaultHandlerExpand(p, on_other);
  XML_SetStartDoctypeDeclHandler(p, on_doctype);
  XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
}

findings::finding bounded_xml::token_too_long() const {
  findings::finding f = list_finding(findings::kind::workbook_xml_token, workbook_, part_name_);
  f.limit = bounds_.token_bytes;
  return f;
}

bool bounded_xml::parse() {
  for (;;) {
    XML_Status status = XML_STATUS_OK;
    if (paused_) {
      paused_ = false;
      status = XML_ResumeParser(parser_.get());
    } else if (finished_) {
      return false;
    } else {
      status = feed();
    }
    if (failure_) throw error(*failure_);
    if (status == XML_STATUS_ERROR) {
      findings::finding f = list_finding(findings::kind::workbook_invalid_xml, workbook_, part_name_);
      f.detail = expat_error(parser_.get());
      throw error(std::move(f));
    }
    if (status == XML_STATUS_SUSPENDED) {
      paused_ = true;
      return true;
    }
    // Everything given has been parsed but the token still open.
    if (fed_ - consumed_ > bounds_.token_bytes) throw error(token_too_long());
    if (finished_) return false;
  }
}

XML_Status bounded_xml::feed() {
  std::string_view piece = part_.next_chunk();
  finished_ = piece.empty();
  // Expat 2.5 scans an unfinished token again from its start with every
  // piece. While a long one is open, pieces are gathered until they are as
  // long as it, so its scans add up to a few times its length, not its
  // square.
  const std::uint64_t open = fed_ - consumed_;
  if (!finished_ && open > piece.size()) {
    gathered_.assign(piece);
    while (gathered_.size() < open) {
      piece = part_.next_chunk();
      if (piece.empty()) break;
      gathered_.append(piece);
    }
    finished_ = piece.empty();
    piece = gathered_;
  }
  if (!piece.empty()) {
    void* buffer = XML_GetBuffer(parser_.get(), static_cast<int>(piece.size()));
    if (!buffer) throw std::bad_alloc();
    std::memcpy(buffer, piece.data(), piece.size());
    fed_ += piece.size();
  }
  const XML_Status status = XML_ParseBuffer(parser_.get(), static_cast<int>(piece.size()), finished_);
  gathered_.clear();
  return status;
}

void bounded_xml::pause() { XML_StopParser(parser_.get(), XML_TRUE); }

void bounded_xml::fail(findings::finding found) {
  if (!failure_) failure_ = std::move(found);
  XML_StopParser(parser_.get(), XML_FALSE);
}

void bounded_xml::passed(std::uint64_t produced, bool token) {
  const XML_Index at = XML_GetCurrentByteIndex(parser_.get());
  const int length = XML_GetCurrentByteCount(parser_.get());
  if (at >= 0) consumed_ = static_cast<std::uint64_t>(at) + static_cast<std::uint64_t>(length);
  // A token that came whole within one piece; one that spans pieces is
  // caught by parse() while it is still open.
  if (token && static_cast<std::uint64_t>(length) > bounds_.token_bytes) return fail(token_too_long());
  output_ += produced;
  if (output_ > bounds_.output_bytes)
    fail(bound_finding(findings::kind::list_unpacks_too_large, workbook_, bounds_.output_bytes));
}

void XMLCALL bounded_xml::on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& x = *static_cast<bounded_xml*>(data);
  if (x.failure_) return;
  if (++x.depth_ > most_depth) {
    findings::finding f = list_finding(findings::kind::workbook_xml_depth, x.workbook_, x.part_name_);
    f.limit = most_depth;
    return x.fail(std::move(f));
  }
  const std::string_view element = local_name(name);
  std::uint64_t produced = element.size();
  for (std::size_t i = 0; attributes[i]; i += 2)
    produced += local_name(attributes[i]).size() + std::strlen(attributes[i + 1]);
  x.passed(produced, true);
  if (!x.failure_) x.events_.start(element, attributes);
}

void XMLCALL bounded_xml::on_end(void* data, const XML_Char* name) {
  auto& x = *static_cast<bounded_xml*>(data);
  if (x.failure_) return;
  --x.depth_;
  const std::string_view element = local_name(name);
  x.passed(element.size(), true);
  if (!x.failure_) x.events_.end(element);
}

void XMLCALL bounded_xml::on_text(void* data, const XML_Char* s, int length) {
  auto& x = *static_cast<bounded_xml*>(data);
  if (x.failure_) return;
  x.passed(static_cast<std::uint64_t>(length), false);
  if (!x.failure_) x.events_.text(std::string_view(s, static_cast<std::size_t>(length)));
}

void XMLCALL bounded_xml::on_other(void* data, const XML_Char*, int) {
  static_cast<bounded_xml*>(data)->passed(0, true);
}

void XMLCALL bounded_xml::on_doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  auto& x = *static_cast<bounded_xml*>(data);
  x.fail(list_finding(findings::kind::workbook_document_type, x.workbook_, x.part_name_));
}

}  // namespace items
