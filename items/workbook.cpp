#include "items/workbook.h"

#include <pugixml.hpp>

#include <map>
#include <string_view>

#include "items/column_names.h"
#include "items/error.h"

namespace items {

namespace {

constexpr std::uint64_t small_part = 16 << 20;

std::string_view local(const char* name) noexcept {
  const std::string_view n(name);
  const std::size_t colon = n.rfind(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

pugi::xml_node child(pugi::xml_node parent, std::string_view name) {
  for (pugi::xml_node n : parent.children()) {
    if (local(n.name()) == name) return n;
  }
  return {};
}

// The relationship id of a sheet is the attribute "id" in the
// relationships namespace, whatever its prefix ("r:id").
const char* relationship_id(pugi::xml_node sheet) {
  for (pugi::xml_attribute a : sheet.attributes()) {
    const std::string_view n(a.name());
    if (n.find(':') != std::string_view::npos && local(a.name()) == "id") return a.value();
  }
  return "";
}

// A relationship's target is relative to xl/ unless it starts with "/".
std::string part_path(std::string_view target) {
  std::string joined = target.starts_with('/') ? std::string(target.substr(1)) : "xl/" + std::string(target);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= joined.size()) {
    const std::size_t slash = std::min(joined.find('/', start), joined.size());
    const std::string piece = joined.substr(start, slash - start);
    if (piece == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!piece.empty() && piece != ".") {
      parts.push_back(piece);
    }
    start = slash + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

pugi::xml_document load(const zip_archive& zip, const std::string& part, bool required) {
  pugi::xml_document doc;
  const std::optional<std::string> text =
      zip.read_whole(part, small_part, list_finding(findings::kind::workbook_part_too_large, zip.name(), part));
  if (!text) {
    if (required) throw error(list_finding(findings::kind::workbook_part_missing, zip.name(), part));
    return doc;
  }
  const pugi::xml_parse_result result =
      doc.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_doctype);
  if (!result) {
    findings::finding f = list_finding(findings::kind::workbook_invalid_xml, zip.name(), part);
    f.detail = result.description();
    throw error(std::move(f));
  }
  // pugixml expands no entities, but a workbook part with a document type
  // is refused alike whichever parser reads it.
  for (pugi::xml_node n : doc.children()) {
    if (n.type() == pugi::node_doctype)
      throw error(list_finding(findings::kind::workbook_document_type, zip.name(), part));
  }
  return doc;
}

}  // namespace

workbook::workbook(const zip_archive& zip) : name_(zip.name()) {
  const pugi::xml_document book = load(zip, "xl/workbook.xml", true);
  const pugi::xml_document rels = load(zip, "xl/_rels/workbook.xml.rels", true);

  struct target {
    std::string part;
    std::string type;
  };
  std::map<std::string, target, std::less<>> targets;
  for (pugi::xml_node r : child(rels, "Relationships").children()) {
    if (local(r.name()) != "Relationship" || std::string_view(r.attribute("TargetMode").value()) == "External")
      continue;
    const std::string type = r.attribute("Type").value();
    const std::string part = part_path(r.attribute("Target").value());
    targets[r.attribute("Id").value()] = {part, type};
    if (type.ends_with("/sharedStrings")) shared_strings_ = part;
  }
  for (pugi::xml_node s : child(child(book, "workbook"), "sheets").children()) {
    if (local(s.name()) != "sheet") continue;
    const auto found = targets.find(std::string_view(relationship_id(s)));
    if (found == targets.end()) continue;
    sheet_entry e;
    e.name = s.attribute("name").value();
    e.part = found->second.part;
    e.worksheet = found->second.type.ends_with("/worksheet");
    const std::string_view state = s.attribute("state").value();
    e.hidden = state == "hidden" || state == "veryHidden";
    sheets_.push_back(std::move(e));
  }
  if (!shared_strings_ && zip.has("xl/sharedStrings.xml")) shared_strings_ = "xl/sharedStrings.xml";
}

const sheet_entry& workbook::choose(const std::string& wanted) const { return choose_sheet(sheets_, wanted, name_); }

}  // namespace items
