#pragma once
// A workbook part parsed by expat within bounds that hold whatever the
// part says: no document type (its entities can expand a few kilobytes
// into gigabytes), no tag longer than a bound, no nesting deeper than any
// spreadsheet needs, and no more names, attributes and text handed out
// than the list's budget. A fault is thrown as items::error after expat
// has returned, never through its C frames.

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>

#include "findings/finding.h"

#include "items/chunk_source.h"
#include "items/expat_parser.h"

namespace items {

struct xml_bounds {
  std::uint64_t output_bytes = 0;  // names, attribute values and text
  std::size_t token_bytes = 0;     // one tag with its attributes, a comment
};

class bounded_xml {
 public:
  class handler {
   public:
    virtual void start(std::string_view element, const XML_Char** attributes) = 0;
    virtual void end(std::string_view element) = 0;
    virtual void text(std::string_view text) = 0;

   protected:
    ~handler() = default;
  };

  // Elements nested deeper than this are refused; a sheet needs six.
  static constexpr int most_depth = 256;

  // workbook names the file and part the zip entry, for messages.
  bounded_xml(chunk_source& part, handler& events, const xml_bounds& bounds, std::string workbook,
              std::string part_name);
  bounded_xml(const bounded_xml&) = delete;
  bounded_xml& operator=(const bounded_xml&) = delete;

  // Parses until a handler pauses or the part ends; false once it has
  // ended. items::error when the part breaks a bound or is not valid XML.
  bool parse();

  // For handlers: the parse stops after this event and parse() returns.
  void pause();
  // For handlers: the parse stops and parse() throws this finding.
  void fail(findings::finding found);

  // What the parser has handed out so far.
  std::uint64_t output() const noexcept { return output_; }

 private:
  static void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes);
  static void XMLCALL on_end(void* data, const XML_Char* name);
  static void XMLCALL on_text(void* data, const XML_Char* s, int length);
  static void XMLCALL on_other(void* data, const XML_Char* s, int length);
  static void XMLCALL on_doctype(void* data, const XML_Char* name, const XML_Char* system, const XML_Char* public_id,
                                 int internal_subset);
  // After each event: where it ended, what it handed out; token for a
  // tag or comment, not a piece of text.
  void passed(std::uint64_t produced, bool token);
  XML_Status feed();
  findings::finding token_too_long() const;

  chunk_source& part_;
  handler& events_;
  xml_bounds bounds_;
  std::string workbook_;
  std::string part_name_;
  expat_parser parser_;
  std::string gathered_;
  std::uint64_t fed_ = 0;       // bytes given to expat
  std::uint64_t consumed_ = 0;  // bytes up to the end of the last event
  std::uint64_t output_ = 0;
  int depth_ = 0;
  bool paused_ = false;
  bool finished_ = false;
  std::optional<findings::finding> failure_;
};

}  // namespace items
