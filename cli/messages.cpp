#include "cli/messages.h"

#include <cstdio>

#include "output/physical_size.h"

namespace cli {

namespace {
const std::string why = "phones at hand distance struggle below " + output::mm_text(output::smallest_module_mm) +
                        " mm: give a larger --size or a lower --level";
}  // namespace

void complain(std::string_view text) {
  std::fputs("quorvane-cli: ", stderr);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

void warn_if_modules_small(const output::image_options& options, double module_mm, std::int32_t scale) {
  if (!options.physical || module_mm >= output::smallest_module_mm) return;
  complain("warning: the modules are " + output::mm_text(module_mm) + " mm (" + std::to_string(scale) +
           (scale == 1 ? " pixel" : " pixels") + " at " + std::to_string(options.dpi) + " dpi); " + why);
}

std::string small_modules_warning(std::size_t small, std::size_t made, double smallest_mm) {
  return "quorvane-cli: warning: " + std::to_string(small) + " of " + std::to_string(made) +
         " codes have modules under " + output::mm_text(output::smallest_module_mm) + " mm (the smallest " +
         output::mm_text(smallest_mm) + " mm); " + why + "\n";
}

namespace {

// "'&' in the keyword starts a new parameter, so the keyword ends before
// it", with the rows (" of rows 3 and 7") after the field when given.
std::string effect(const output::address_character& c, const std::string& rows = {}) {
  const bool keyword = c.field == output::item_field::keyword;
  const std::string field = keyword ? "the keyword" : "the item ID";
  std::string subject = c.character == ' ' ? "a space" : "'?'";
  if (c.character != ' ') subject[1] = c.character;
  subject.append(" in ").append(field).append(rows);
  switch (c.character) {
    case '#':
      return subject + " ends the address, so the rest of " + field +
             (keyword ? " and the item ID never reach the shop" : " never reaches the shop");
    case '&': return subject + " starts a new parameter, so " + field + " ends before it";
    case '+': return subject + " is read as a space";
    case '%': return subject + " starts an escape (%XX), so the shop may read other characters";
    default: return subject + " may end the address for scanners that stop at a space";
  }
}

std::string rows_text(const output::address_character_tally::kind& kind) {
  const std::vector<std::size_t>& rows = kind.first_rows;
  std::string text = rows.size() == 1 ? " of row " : " of rows ";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) text += i + 1 == rows.size() && kind.rows == rows.size() ? " and " : ", ";
    text += std::to_string(rows[i]);
  }
  if (kind.rows > rows.size()) text += " and " + std::to_string(kind.rows - rows.size()) + " more";
  return text;
}

}  // namespace

std::string address_warning(const std::vector<output::address_character>& found) {
  if (found.empty()) return {};
  std::string line = "quorvane-cli: warning: ";
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (i > 0) line += "; ";
    line += effect(found[i]);
  }
  return line + (found.size() == 1 ? " (--escape percent-encodes it)\n" : " (--escape percent-encodes them)\n");
}

std::string address_warning(const output::address_character_tally::kind& kind) {
  return "quorvane-cli: warning: " + effect(kind.what, rows_text(kind)) + " (--escape percent-encodes it)\n";
}

}  // namespace cli
