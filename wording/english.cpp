// The English table: every finding in the words quorvane-cli prints under a
// locale that is not Chinese.

#include <cstdio>

#include "findings/finding.h"
#include "wording/numbers.h"
#include "wording/say.h"

namespace wording {

using findings::kind;

namespace {

std::string number(std::uint64_t n) { return std::to_string(n); }

std::string plural(std::uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What gives printed modules room.
std::string larger(const findings::finding& f) { return f.part == "labels" ? "larger labels" : "a larger --size"; }

const char* const font_advice =
    "install a font that has them (for Chinese: fonts-noto-cjk or fonts-wqy-zenhei; for emoji: "
    "fonts-noto-color-emoji)";

// "row 3", "rows 3, 7 and 9", "rows 3, 7 and 2 more": the first rows of
// all, as the finding lists them ("3, 7, 9").
std::string rows_text(const findings::finding& f) {
  std::string listed = f.text;
  std::size_t shown = listed.empty() ? 0 : 1;
  for (const char c : listed) shown += c == ',' ? 1 : 0;
  if (shown == f.count) {
    if (const std::size_t last = listed.rfind(", "); last != std::string::npos) listed.replace(last, 2, " and ");
  } else {
    listed += " and " + number(f.count - shown) + " more";
  }
  return (f.count == 1 ? "row " : "rows ") + listed;
}

// "U+200B (a zero-width space)"
std::string character_text(const findings::finding& f) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(f.code_point));
  const char* what = f.code_point == 0x200B ? "a zero-width space"
                     : f.code_point == 0xFEFF ? "a byte-order mark"
                     : f.line > 0             ? "a direction-changing character"
                                              : "an invisible character";
  return std::string(code) + " (" + what + ")";
}

// What a character of the keyword or ID does to the address.
std::string effect(const findings::finding& f) {
  const bool keyword = f.part == "keyword";
  const std::string field = keyword ? "the keyword" : "the item ID";
  const std::string rows = f.count > 0 ? " of " + rows_text(f) : std::string();
  if (f.what == kind::invisible_character)
    return character_text(f) + " in " + field + rows + " goes into the code unseen" +
           (f.line > 0 ? " and turns the text after it around" : "") +
           "; remove it if it is not meant to be there";
  std::string subject = f.code_point == ' ' ? "a space" : "'?'";
  if (f.code_point != ' ') subject[1] = static_cast<char>(f.code_point);
  subject.append(" in ").append(field).append(rows);
  switch (f.code_point) {
    case '#':
      return subject + " ends the address, so the rest of " + field +
             (keyword ? " and the item ID never reach the shop" : " never reaches the shop");
    case '&': return subject + " starts a new parameter, so " + field + " ends before it";
    case '+': return subject + " is read as a space";
    case '%': return subject + " starts an escape (%XX), so the shop may read other characters";
    default: return subject + " may end the address for scanners that stop at a space";
  }
}

std::string too_long(const findings::finding& f, const char* unit) {
  std::string line = "(this text has " + number(f.count) + " " + unit +
                     "; the largest QR code, version 40, holds at most " + number(f.limit) + " at level " + f.part;
  if (f.line > 0) line += " and " + number(f.line) + " at level L";
  return line + ")";
}

// "the labels do not fit across an A4 page (210x297mm): ..."
std::string labels_do_not_fit(const findings::finding& f, const char* way, const char* margin) {
  return std::string("the labels do not fit ") + way + " an A4 page (210x297mm): a " + margin + " margin of " + f.text +
         " mm, " + number(f.count) + " labels of " + f.detail + " mm and gaps of " + f.file + " mm need " + f.part +
         " mm";
}

// "a, b, c" as "a, b or c".
std::string one_of(std::string names) {
  if (const std::size_t last = names.rfind(", "); last != std::string::npos) names.replace(last, 2, " or ");
  return names;
}

std::string option(const findings::finding& f) { return f.part.empty() ? std::string() : f.part + " "; }

}  // namespace

std::string english(const findings::finding& f) {
  switch (f.what) {
    // items/
    case kind::list_too_large:
      return f.file + " is larger than " + size_text(f.limit, language::english) +
             ", the most this tool reads as one item list; split it into smaller lists";
    // end of items/

    // output/ to batch/
    case kind::file_unwritable:
      return "cannot write " + f.file + ": " + f.detail;
    case kind::file_is_folder:
      return "cannot write " + f.file + ": it is a folder; give the name of a file, in it or elsewhere";
    case kind::file_is_device:
      return "cannot write " + f.file + ": it is a device or a socket, not a file; give the name of a file";
    case kind::folder_not_made: return "cannot make the folder " + f.file + ": " + f.detail;
    case kind::folder_unusable: return "cannot use the folder " + f.file + ": " + f.detail;
    case kind::folder_unwritable: return "cannot write into the folder " + f.file + ": " + f.detail;
    case kind::folder_unreadable: return "cannot read the folder " + f.file + ": " + f.detail;
    case kind::folder_not_durable: return "cannot make the files in " + f.file + " durable: " + f.detail;
    case kind::folder_unlockable: return "cannot lock the folder " + f.file + ": " + f.detail;
    case kind::folder_busy:
      return "another batch" + (f.text.empty() ? std::string() : " (process " + f.text + ")") + " is writing into " +
             f.file + "; wait until it ends, or choose another folder";
    case kind::index_unwritable:
      return "cannot write " + f.file + ": " + f.detail + "; " + f.text +
             " was removed again, as index.csv could not list it";
    case kind::batch_stopped: return "(the batch stops at row " + number(f.row) + ")";
    case kind::batch_stopped_kept: {
      const std::string kept = f.count == 0   ? "no code was kept"
                               : f.count == 1 ? "the one code made before it is in the folder and in index.csv"
                                              : "the " + number(f.count) +
                                                    " codes made before it are in the folder, each listed in index.csv";
      return "(the batch stops at row " + number(f.row) + "; " + kept +
             "; make room or fix the folder, and run the batch again)";
    }
    case kind::items_sentence: return f.detail;
    case kind::row_not_made: return "the code could not be made:\n" + f.detail;
    case kind::out_of_memory: return "out of memory";
    case kind::text_not_utf8: return f.part + " is not valid UTF-8";
    case kind::text_not_escapable: return f.part + " cannot be percent-encoded: it is not valid text";
    case kind::text_too_long_digits: return too_long(f, "digits");
    case kind::text_too_long_characters: return too_long(f, "characters");
    case kind::text_too_long_bytes: return too_long(f, "bytes in UTF-8");
    case kind::text_too_long: return "(the text is too long for the largest QR code, version 40, at this level)";
    case kind::size_unusable:
      return option(f) + "wants WxH in pixels, each from 1 to " + number(f.limit) +
             " (e.g. 500x500), or millimetres (30mm or 30x40mm); got \"" + f.text + "\"";
    case kind::dpi_unusable:
      return option(f) + "wants a whole number of dots per inch from 1 to " + number(f.limit) + ", e.g. 300; got \"" +
             f.text + "\"";
    case kind::quiet_zone_unusable:
      return option(f) + "wants a whole number of modules from 0 to " + number(f.limit) + " (default " +
             number(f.count) + "); got \"" + f.text + "\"";
    case kind::size_below_pixel: return option(f) + f.text + "mm at " + number(f.limit) + " dpi is less than a pixel";
    case kind::size_beyond_pixels:
      return option(f) + f.text + "mm at " + number(f.limit) + " dpi is more than " + number(f.count) +
             " pixels across";
    case kind::colours_inverted:
      return "the dark colour " + f.part + " is lighter than the light colour " + f.text +
             ": many phone readers cannot read an inverted code (light modules on dark)";
    case kind::colours_low_contrast:
      return "the dark colour " + f.part + " on the light colour " + f.text +
             " has too little contrast: their luminances differ by " + number(f.count) + "%, and at least " +
             number(f.limit) + "% is needed (symbol contrast grade C of ISO/IEC 15415; below it many phone readers fail)";
    case kind::bmp_quiet_zone:
      return "a .bmp file is the window's own picture, with a quiet zone of " + number(f.limit) +
             " modules; write .png or .svg for another quiet zone";
    case kind::bmp_colours:
      return "a .bmp file is the window's own picture, black on white; write .png or .svg for colours";
    case kind::bmp_printed_size:
      return "a .bmp file is the window's own picture, which carries no resolution; write .png or .svg for a "
             "printed size";
    case kind::size_too_small: {
      const auto size = [&](const std::string& pixels, const std::string& mm) {
        return mm.empty() ? pixels : pixels + " pixels (" + mm + "mm at " + number(f.limit) + " dpi)";
      };
      return "the size " + size(f.text, f.part) + " is too small for this code (version " + number(f.count) + ", " +
             number(f.line) + " modules and a quiet zone of " + number(f.row) +
             " on each side); the smallest size that fits is " + size(f.detail, f.file);
    }
    case kind::pdf_not_a_picture: return "a PDF is written by write_pdf, not as a picture";
    case kind::png_not_started: return "cannot start the PNG encoder";
    case kind::png_failed: return "the PNG encoder failed";
    case kind::print_module_missing:
      return "PDF output needs Quorvane's print module, which is not installed with this program (looked for " +
             f.text + ")" + f.detail +
             (f.file.empty() ? std::string() : "; " + f.file + " belongs to another version of Quorvane");
    case kind::print_failed: return f.detail;
    case kind::printer_not_started: return "the printer could not be started";
    case kind::printer_refused_page: return "the printer did not take the page";
    case kind::label_dpi_unusable:
      return "a label is drawn at 1 to " + number(f.limit) + " dpi, not " + number(f.count);
    case kind::sheet_unknown: return "no label sheet \"" + f.text + "\"";
    case kind::grid_unusable:
      return option(f) + "wants CxR, columns by rows of labels, each from 1 to " + number(f.limit) +
             " (e.g. 3x8); got \"" + f.text + "\"";
    case kind::label_size_unusable:
      return option(f) + "wants WxH in millimetres, each more than 0 and within an A4 page (e.g. 70x37mm); got \"" +
             f.text + "\"";
    case kind::margins_unusable:
      return option(f) +
             "wants T,L or T,L,gapX,gapY in millimetres: the top and left margins, and the gaps between columns and "
             "between rows (e.g. 15.15,7.21,2.54,0); got \"" + f.text + "\"";
    case kind::labels_too_wide: return labels_do_not_fit(f, "across", "left");
    case kind::labels_too_tall: return labels_do_not_fit(f, "down", "top");
    case kind::labels_too_small:
      return "labels of " + f.text + "mm are too small for a code" + (f.limit > 0 ? " with its caption" : "") +
             ": they leave " + f.detail + " mm for it, and the smallest code (version 1, " + number(f.count) +
             " modules and a quiet zone of " + number(f.line) + ") needs " + f.file + " mm at " + f.part +
             " mm a module";
    case kind::label_too_small: {
      const std::string what = f.part == "code"   ? "a code of " + f.text + " mm"
                               : f.part == "size" ? "the size " + f.text + "mm"
                                                  : "a label of " + f.text + "mm";
      // A printed module under a quarter of a millimetre is more than
      // printers and phones manage.
      return what + " is too small for this code (version " + number(f.count) + ", " + number(f.limit) +
             " modules and a quiet zone of " + number(f.line) + " on each side): its modules would be " + f.detail +
             " mm, and a printed code needs at least 0.25 mm; the code itself needs at least " + f.file +
             " mm across";
    }
    case kind::host_empty: return "give the shop's host, such as m.shop.example";
    case kind::host_scheme: return "only http:// or https:// may come before the host";
    case kind::host_user: return "a host holds no user name or password (\"@\")";
    case kind::host_path:
      return "give the host alone, without a path, \"?\" or \"#\"; the tool adds the search page's path";
    case kind::host_space: return "a host holds no spaces";
    case kind::host_port: return "a port is a number from 1 to 65535";
    case kind::host_name:
      return "a host name is ASCII letters, digits, \"-\" and \".\", in labels of 1 to 63 characters (an "
             "international name in its xn-- form)";
    case kind::host_ipv4: return "an IPv4 address is four numbers from 0 to 255, such as 192.0.2.7";
    case kind::host_ipv6: return "an IPv6 address goes in brackets, such as [2001:db8::1]";
    case kind::address_character:
    case kind::invisible_character: return effect(f);
    case kind::example_host:
      return "the codes open " + f.text + ", the built-in example host, not your shop; give the shop's host with --host";
    case kind::item_id_not_digits:
      return "the item ID \"" + f.text + "\" is not all digits; check that it is the shop's item ID";
    case kind::item_ids_not_digits: {
      const bool one = f.count == 1;
      return std::string("the item ") + (one ? "ID" : "IDs") + " of " + rows_text(f) + (one ? " is" : " are") +
             " not all digits; check that " + (one ? "it is the shop's item ID" : "they are the shop's item IDs");
    }
    // end of output/ to batch/

    // cli/
    case kind::warning: return "warning: " + f.detail;
    case kind::address_characters_escapable:
      return f.detail + (f.count == 1 ? " (--escape percent-encodes it)" : " (--escape percent-encodes them)");
    case kind::host_refused: return "--host \"" + f.text + "\" is not a host: " + f.detail;
    case kind::stdin_unreadable: return "cannot read standard input: " + f.detail;
    case kind::stdout_unwritable: return "cannot write standard output: " + f.detail;
    case kind::batch_program_unfound:
      return "cannot find the batch program: " + (f.text.empty() ? f.detail : "there is no " + f.text);
    case kind::batch_program_not_run: return "cannot run the batch program " + f.file + ": " + f.detail;
    case kind::text_empty: return "--text is empty, so there is nothing to encode; give the text to encode";
    case kind::input_too_long:
      return "standard input has more than " + grouped(f.limit) + " bytes, more than any QR code holds";
    case kind::input_empty: return "standard input is empty, so there is nothing to encode; send the text to encode";
    case kind::stdout_is_terminal:
      return "standard output is a terminal; send the BMP to a file or a pipe, or leave out -o to see the code";
    case kind::terminal_too_narrow:
      return "the terminal is " + number(f.count) + " columns wide and this code needs " + number(f.limit) +
             "; widen it or use -o FILE";
    case kind::modules_small:
      return "the modules are " + f.detail + " mm (" + number(f.count) + (f.count == 1 ? " pixel" : " pixels") +
             " at " + number(f.limit) + " dpi); phones at hand distance struggle below " + f.text +
             " mm: give a larger --size or a lower --level";
    case kind::printed_modules_small:
      return "the modules are " + f.detail + " mm; phones at hand distance struggle below " + f.text + " mm: give " +
             larger(f) + " or a lower --level";
    case kind::modules_small_batch:
      return number(f.count) + " of " + number(f.limit) + " codes have modules under " + f.text +
             " mm (the smallest " + f.detail + " mm); phones at hand distance struggle below " + f.text +
             " mm: give " + larger(f) + " or a lower --level";
    case kind::unknown_glyphs:
      return number(f.count) + (f.count == 1 ? " character of the caption is" : " characters of the caption are") +
             " in no installed font and print as boxes; " + font_advice;
    case kind::unknown_glyphs_batch:
      return number(f.count) + (f.count == 1 ? " caption has" : " captions have") +
             " characters in no installed font, printed as boxes (the first in row " + number(f.row) + "); " +
             font_advice;
    case kind::temporaries_removed:
      return "removed " + plural(f.count, "temporary file", "temporary files") +
             " that an interrupted batch left in " + f.file;
    case kind::earlier_files_left: {
      const bool one = f.count == 1;
      return plural(f.count, "file", "files") + " of an earlier batch in " + f.file + (one ? " was" : " were") +
             " left as " + (one ? "it was" : "they were") + " (this batch did not make " + (one ? "it" : "them") + ")";
    }
    case kind::rows_failed: {
      std::string line = number(f.count) + " of " + plural(f.limit, "row", "rows") + " failed";
      if (f.line > 0)
        line += ", and " + plural(f.line, "line", "lines") + " after row " + number(f.row) +
                " could not be read at all (a quote that is never closed)";
      return line;
    }
    case kind::rows_done: return plural(f.count, "row", "rows");
    case kind::batch_interrupted:
      return "interrupted after " + plural(f.count, "row", "rows") + " (" + number(f.limit) + " made)";
    case kind::files_kept: return "the files made so far are in " + f.file + ", each listed in index.csv";
    case kind::sheet_unfinished:
      return (f.file.empty() ? std::string("no labels were made, so no sheet was written")
                             : "the labels made so far are in " + f.file + ", an unfinished sheet") +
             "; " + f.text + (f.limit > 0 ? " was left as it was" : " was not written");
    case kind::colour_unusable:
      return f.part + " wants a colour as RRGGBB in hex, e.g. 1A237E; got \"" + f.text + "\"";
    case kind::host_not_utf8:
      return "--host is not valid UTF-8";
    case kind::batch_needs_out_dir:
      return "--batch needs --out-dir";
    case kind::out_dir_empty:
      return "--out-dir is empty; give the folder for the codes (it is made when missing)";
    case kind::batch_with_request:
      return "--batch takes its keywords and IDs from the file, not from --keyword, --gid or --text";
    case kind::sheet_with_out_dir:
      return "--sheet puts the batch's labels into one PDF, named by -o; --out-dir and --format do not apply";
    case kind::batch_with_output:
      return "--batch writes into --out-dir; -o does not apply";
    case kind::batch_with_info:
      return "--info describes one code; it does not apply to --batch";
    case kind::no_color_with_batch:
      return "--no-color is for drawing in the terminal; it does not apply to --batch";
    case kind::out_dir_without_batch:
      return "--out-dir belongs to --batch";
    case kind::format_without_batch:
      return "--format belongs to --batch; with -o the extension names the format";
    case kind::text_and_request:
      return "use either --text or --keyword with --gid, not both";
    case kind::nothing_to_encode:
      return "nothing to encode: give --keyword and --gid, --text, or --batch";
    case kind::gid_without_keyword:
      return "--gid needs --keyword";
    case kind::keyword_without_gid:
      return "--keyword needs --gid";
    case kind::host_without_request:
      return "--host belongs to --keyword and --gid";
    case kind::escape_without_request:
      return "--escape belongs to --keyword and --gid; --text is encoded as it is given";
    case kind::output_format_unknown:
      return "cannot tell the format of \"" + f.file + "\": name it .bmp, .png, .svg or .pdf";
    case kind::no_color_with_output:
      return "--no-color is for drawing in the terminal; it does not apply to -o";
    case kind::colours_in_terminal:
      return "--dark and --light colour image files (.png, .svg); the terminal drawing is black on white";
    case kind::physical_in_terminal:
      return "--dpi and sizes in millimetres are for image files (.png, .svg); the terminal drawing has no physical size";
    case kind::option_twice:
      return f.part + " is given twice";
    case kind::option_takes_no_value:
      return f.part + " takes no value";
    case kind::option_unknown:
      return "unknown option \"" + f.part + "\"";
    case kind::argument_unexpected:
      return "unexpected argument \"" + f.text + "\"";
    case kind::option_needs_value:
      return f.part + " needs a value";
    case kind::format_unknown:
      return "--format wants png, bmp, svg or pdf; got \"" + f.text + "\"";
    case kind::custom_options_without_custom:
      return "--grid, --label and --margins describe a custom sheet: use them with " + f.part;
    case kind::sheet_name_unknown:
      return "--sheet wants " + one_of(f.detail) + "; got \"" + f.text + "\"";
    case kind::custom_sheet_incomplete:
      return f.part + " needs --grid, --label and --margins";
    case kind::cut_marks_without_sheet:
      return "--cut-marks belongs to --sheet";
    case kind::caption_unknown:
      return "--caption wants " + one_of(f.detail) + "; got \"" + f.text + "\"";
    case kind::caption_without_pdf:
      return "--caption is for PDFs and label sheets (-o FILE.pdf, --format pdf, --sheet)";
    case kind::caption_with_text:
      return "--caption " + f.text + " shows the keyword or item ID, which --text does not have";
    case kind::sheet_without_output:
      return "--sheet writes one PDF: name it with -o FILE.pdf";
    case kind::sheet_not_pdf:
      return "--sheet writes a PDF: name the file .pdf, not \"" + f.file + "\"";
    case kind::size_with_sheet:
      return "--size and --dpi do not apply to --sheet: the labels' size decides the code's";
    // end of cli/
  }
  return std::string(findings::name(f.what));
}

}  // namespace wording
