#include "cli/messages.h"

#include "batch/batch_job.h"

#include <cstdio>

#include "items/item_text.h"
#include "output/physical_size.h"

namespace cli {

namespace {
const std::string struggle = "phones at hand distance struggle below " + output::mm_text(output::smallest_module_mm) +
                             " mm: give ";
const std::string why = struggle + "a larger --size or a lower --level";  // for pixels
const std::string font_advice =
    "install a font that has them (for Chinese: fonts-noto-cjk or fonts-wqy-zenhei; for emoji: "
    "fonts-noto-color-emoji)";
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

void warn_if_printed_modules_small(double module_mm, std::string_view larger) {
  if (module_mm >= output::smallest_module_mm) return;
  complain("warning: the modules are " + output::mm_text(module_mm) + " mm; " + struggle + std::string(larger) +
           " or a lower --level");
}

void warn_of_unknown_glyphs(std::size_t count) {
  if (count == 0) return;
  complain("warning: " + std::to_string(count) +
           (count == 1 ? " character of the caption is" : " characters of the caption are") +
           " in no installed font and print as boxes; " + font_advice);
}

std::string unknown_glyphs_warning(std::size_t captions, std::size_t first_row) {
  return "quorvane-cli: warning: " + std::to_string(captions) + (captions == 1 ? " caption has" : " captions have") +
         " characters in no installed font, printed as boxes (the first in row " + std::to_string(first_row) + "); " +
         font_advice + "\n";
}

std::string small_modules_warning(std::size_t small, std::size_t made, double smallest_mm, std::string_view larger) {
  return "quorvane-cli: warning: " + std::to_string(small) + " of " + std::to_string(made) +
         " codes have modules under " + output::mm_text(output::smallest_module_mm) + " mm (the smallest " +
         output::mm_text(smallest_mm) + " mm); " + struggle + std::string(larger) + " or a lower --level\n";
}

namespace {

// "'&' in the keyword starts a new parameter, so the keyword ends before
// it", with the rows (" of rows 3 and 7") after the field when given.
std::string effect(const output::address_character& c, const std::string& rows = {}) {
  const bool keyword = c.field == output::item_field::keyword;
  const std::string field = keyword ? "the keyword" : "the item ID";
  if (c.character >= 0x80)
    return items::character_description(c.character) + " in " + field + rows + " goes into the code unseen" +
           (items::changes_direction(c.character) ? " and turns the text after it around" : "") +
           "; remove it if it is not meant to be there";
  std::string subject = c.character == ' ' ? "a space" : "'?'";
  if (c.character != ' ') subject[1] = static_cast<char>(c.character);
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

// " of rows 3, 7 and 9", " of rows 3, 7 and 2 more": the first rows of all.
std::string rows_text(std::size_t all, const std::vector<std::size_t>& rows) {
  std::string text = rows.size() == 1 ? " of row " : " of rows ";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) text += i + 1 == rows.size() && all == rows.size() ? " and " : ", ";
    text += std::to_string(rows[i]);
  }
  if (all > rows.size()) text += " and " + std::to_string(all - rows.size()) + " more";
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
  const bool invisible = kind.what.character >= 0x80;
  return "quorvane-cli: warning: " + effect(kind.what, rows_text(kind.rows, kind.first_rows)) +
         (invisible ? "\n" : " (--escape percent-encodes it)\n");
}

std::string example_host_warning(std::string_view host) {
  return "quorvane-cli: warning: the codes open " + std::string(host) +
         ", the built-in example host, not your shop; give the shop's host with --host\n";
}

std::string item_id_warning(std::string_view gid) {
  return "quorvane-cli: warning: the item ID \"" + std::string(gid) +
         "\" is not all digits; check that it is the shop's item ID\n";
}

std::string item_id_warning(const output::row_tally& rows) {
  const bool one = rows.rows == 1;
  return "quorvane-cli: warning: the item " + std::string(one ? "ID" : "IDs") + rows_text(rows.rows, rows.first_rows) +
         (one ? " is" : " are") + " not all digits; check that " + (one ? "it is the shop's item ID" : "they are the shop's item IDs") + "\n";
}

std::string invisible_warning(const std::vector<output::address_character>& found) {
  std::string lines;
  for (const output::address_character& c : found) lines += "quorvane-cli: warning: " + effect(c) + "\n";
  return lines;
}

}  // namespace cli
