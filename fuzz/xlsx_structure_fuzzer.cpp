// libFuzzer target for workbooks built to hurt, generated structurally:
// large tables of shared strings and many rows, document types with
// entities, tags and comments megabytes long, deep nesting, thousands of
// sheets, and fragments repeated into parts of megabytes. Mutating bytes
// of a workbook rarely grows one past a few hundred bytes; here a few
// bytes of input make a workbook of megabytes, so that amplification and
// slow parsing are reached, and libFuzzer's -rss_limit_mb, -malloc_limit_mb
// and -timeout (set for this target in CMakeLists.txt) make them findings.
//
// Input: a program of steps, each an opcode byte and its operands (see
// step below); the parts it builds are deflated into a workbook, which is
// read with the real bounds. What must hold:
//  - reading ends, with rows or with an items::error, never another fault;
//  - a workbook whose shared strings or sheet declare a document type is
//    refused, with the message naming the first such part that is read;
//  - one without a document type, tags over the bound or nesting past it
//    is never refused for them.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "harness.h"
#include "step_program.h"
#include "workbook_archive.h"
#include "items/error.h"
#include "wording/say.h"
#include "items/bounded_xml.h"
#include "items/error.h"
#include "items/item_reader.h"

// As in the other XLSX target: expat's salt fixed, so a run replays.
extern "C" void arc4random_buf(void* buffer, std::size_t size) noexcept { std::memset(buffer, 0x5A, size); }

namespace {

const std::string name = "h.xlsx";
const std::string strings_part = "xl/sharedStrings.xml";
const std::string sheet_part = "xl/worksheets/sheet1.xml";
constexpr std::size_t largest_part = std::size_t{2} << 20;

struct workbook {
  std::string strings_head, strings;  // the head before <sst>: a document type
  std::string sheet_head, sheet;
  std::size_t shared = 0;
  std::size_t rows = 0;
  std::size_t extra_sheets = 0;
  std::string last;  // the last piece appended, for repeats
  bool last_in_strings = false;
  std::size_t longest_tag = 0;
  std::size_t depth = 0;
  bool raw = false;

  // False when the part has no room for the piece.
  bool append(const std::string& piece, bool to_strings) {
    std::string& part = to_strings ? strings : sheet;
    if (part.size() + piece.size() > largest_part) return false;
    part += piece;
    if (&piece != &last) last = piece;
    last_in_strings = to_strings;
    return true;
  }
};

void step(fuzz::step_program& p, workbook& w) {
  const std::uint8_t op = p.byte();
  const std::size_t n = p.byte();
  switch (op % 10) {
    case 0: {  // shared strings
      const std::string word = fuzz::xml_escaped(p.text(8));
      std::string piece;
      for (std::size_t i = 0; i < (n + 1) * 32; ++i)
        piece += "<si><t>" + word + std::to_string(w.shared + i) + "</t></si>";
      w.shared += (n + 1) * 32;
      w.append(std::move(piece), true);
      break;
    }
    case 1: {  // rows referring to them
      std::string piece;
      for (std::size_t i = 0; i < (n + 1) * 16; ++i) {
        const std::string r = std::to_string(w.rows + 2);
        piece += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" + std::to_string(w.rows % (w.shared + 1)) +
                 "</v></c><c r=\"B" + r + "\"><v>" + r + "</v></c></row>";
        ++w.rows;
      }
      w.append(std::move(piece), false);
      break;
    }
    case 2: {  // a document type with an entity, and references to it
      const bool in_strings = (n & 1) != 0;
      const std::string value = fuzz::xml_escaped(p.text(64));
      (in_strings ? w.strings_head : w.sheet_head) =
          "<!DOCTYPE x [<!ENTITY e \"" + value + "\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;\">]>";
      std::string refs;
      for (std::size_t i = 0; i < (n >> 1) * 8 + 1; ++i) refs += "&f;";
      w.append(in_strings ? "<si><t>" + refs + "</t></si>"
                          : "<row><c t=\"inlineStr\"><is><t>" + refs + "</t></is></c></row>",
               in_strings);
      if (in_strings) ++w.shared;
      break;
    }
    case 3: {  // one long attribute
      const std::size_t length = (n + 1) * 8 * 1024;
      w.longest_tag = std::max(w.longest_tag, length);
      w.append("<row x=\"" + std::string(length, 'a') + "\"></row>", false);
      break;
    }
    case 4:  // many sheets
      w.extra_sheets += (n + 1) * 16;
      break;
    case 5: {  // deep nesting in a cell
      const std::size_t depth = (n + 1) * 2;
      w.depth = std::max(w.depth, depth);
      std::string open, close;
      for (std::size_t i = 0; i < depth; ++i) {
        open += "<r>";
        close += "</r>";
      }
      w.append("<row><c t=\"inlineStr\"><is>" + open + "<t>deep</t>" + close + "</is></c></row>", false);
      break;
    }
    case 6: {  // a long comment
      const std::size_t length = (n + 1) * 8 * 1024;
      w.longest_tag = std::max(w.longest_tag, length + 7);
      w.append("<!--" + std::string(length, 'c') + "-->", (n & 1) != 0);
      break;
    }
    case 7:  // a raw fragment (the dictionary's tokens land here)
      w.raw = true;
      w.append(std::string(p.text(128)), (n & 1) != 0);
      break;
    case 8: {  // the last piece again, many times
      for (std::size_t i = 0; i < (n + 1) * 16 && !w.last.empty(); ++i) {
        if (!w.append(w.last, w.last_in_strings)) break;
      }
      break;
    }
    default: {  // a long text run in a cell
      w.append("<row><c t=\"inlineStr\"><is><t>" + std::string((n + 1) * 8 * 1024, 't') + "</t></is></c></row>", false);
      break;
    }
  }
}

std::string zip_of(const workbook& w) {
  const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  std::string book = "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rels + "\"><sheets>";
  for (std::size_t i = 0; i <= w.extra_sheets; ++i)
    book += "<sheet name=\"S" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"rId1\"/>";
  book += "</sheets></workbook>";
  std::string links =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"" +
      rels +
      "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
      "<Relationship Id=\"rId2\" Type=\"" +
      rels +
      "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
      "</Relationships>";
  std::string strings = w.strings_head + "<sst xmlns=\"" + main + "\">" + w.strings + "</sst>";
  std::string sheet = w.sheet_head + "<worksheet xmlns=\"" + main +
                      "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>keyword</t></is></c>"
                      "<c r=\"B1\" t=\"inlineStr\"><is><t>gid</t></is></c></row>" +
                      w.sheet + "</sheetData></worksheet>";
  return fuzz::zip_of({{"[Content_Types].xml", "<Types/>"},
                       {"xl/workbook.xml", std::move(book)},
                       {"xl/_rels/workbook.xml.rels", std::move(links)},
                       {strings_part, std::move(strings)},
                       {sheet_part, std::move(sheet)}},
                      true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::step_program p(std::string_view(reinterpret_cast<const char*>(data), size));
  workbook w;
  while (!p.done()) step(p, w);
  const std::string zip = zip_of(w);

  const items::read_options options;  // the real bounds
  std::string error;
  try {
    items::item_reader reader = items::item_reader::from_memory(zip, name, options);
    while (reader.next()) {
    }
  } catch (const items::error& e) {
    error = wording::english(e.found());
  }
  const std::string strings_dtd =
      wording::english(items::list_finding(findings::kind::workbook_document_type, name, strings_part));
  const std::string sheet_dtd =
      wording::english(items::list_finding(findings::kind::workbook_document_type, name, sheet_part));
  if (!w.strings_head.empty() && error != strings_dtd)
    fuzz::violated("shared strings with a document type were not refused for it", fuzz::printable(error));
  if (w.strings_head.empty() && !w.sheet_head.empty() && error.empty())
    fuzz::violated("a sheet with a document type was read");
  // Raw fragments may hold anything; generated parts alone are judged.
  const bool within_bounds = w.strings_head.empty() && w.sheet_head.empty() && !w.raw &&
                             w.longest_tag < options.limits.xml_tag_bytes / 2 &&
                             w.depth + 8 < static_cast<std::size_t>(items::bounded_xml::most_depth);
  const bool bound_error = error == strings_dtd || error == sheet_dtd ||
                           error.find("has an XML tag longer than") != std::string::npos ||
                           error.find("nests XML elements more than") != std::string::npos;
  if (within_bounds && bound_error) fuzz::violated("a workbook within the XML bounds was refused for one", error);
  // QUORVANE_FUZZ_REPORT set, with -runs=0 over a corpus: what each input
  // built, to see how far the corpus reaches.
  static const bool report = std::getenv("QUORVANE_FUZZ_REPORT") != nullptr;
  if (report)
    std::fprintf(stderr, "workbook: %zu bytes, unpacking to %zu; document type: %s; %s\n", zip.size(),
                 w.strings.size() + w.sheet.size() + w.strings_head.size() + w.sheet_head.size(),
                 w.strings_head.empty() && w.sheet_head.empty() ? "no" : "yes",
                 error.empty() ? "read" : error.substr(0, 80).c_str());
  return 0;
}
