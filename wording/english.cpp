// The English table: every finding in the words quorvane-cli prints under a
// locale that is not Chinese.

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>
#include <cstdio>

#include "findings/finding.h"
#include "wording/numbers.h"
#include "wording/say.h"
#include "wording/values.h"

namespace wording {

using findings::kind;

namespace {

// The item list's file before what is wrong with it, when it is known
// (a column choice given on the command line has none).
std::string in_file(const findings::finding& f) { return f.file.empty() ? std::string() : f.file + ": "; }

std::string refused(const findings::finding& f, std::string_view what, std::string_view advice) {
  return f.file + ": this is " + std::string(what) + "; " + std::string(advice);
}

// "a PNG image", "an xz archive", "an RTF document".
std::string a(const std::string& name) {
  const bool vowel = !name.empty() && std::string_view("aeiouAEIOU").find(name.front()) != std::string_view::npos;
  return (vowel || name == "xz" || name == "RTF" ? "an " : "a ") + name;
}

constexpr std::string_view choose = "choose a CSV or .xlsx file";
constexpr std::string_view unpack = "unpack it and choose the CSV or .xlsx file inside";
constexpr std::string_view save_as = "save it as .xlsx or CSV";
constexpr std::string_view save_again =
    "; it is not read. Open it in Excel or WPS and save it again as .xlsx, or export the list as CSV";
constexpr std::string_view split = ", the most this tool reads as one item list; split it into smaller lists";

std::string xls_unread(const findings::finding& f, const std::string& why) {
  return f.file + ": this Excel 97-2003 workbook cannot be read (" + why +
         "); open it in Excel and save it as .xlsx or CSV";
}

// "2-5, 9" is more than one line.
std::string lines_word(const std::string& numbers) {
  return numbers.find_first_of(",-") == std::string::npos ? "line " : "lines ";
}

// "a, b or c".
std::string or_list(const std::string& values) {
  const std::vector<std::string> v = lines_of(values);
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i > 0) out += i + 1 == v.size() ? " or " : ", ";
    out += v[i];
  }
  return out;
}

std::string role_words(std::string_view role) { return role == "gid" ? "item ID" : std::string(role); }

// "column D (商家编码)", "column D".
std::string column(const std::string& letters, const std::string& header) {
  return "column " + letters + (header.empty() ? "" : " (" + header + ")");
}

// What to do about a header without the columns: the choice that reads
// it, with the columns it guesses, or how to make one.
std::string header_advice(const findings::finding& f, std::initializer_list<std::string_view> guessed) {
  // The window and the page have a chooser for it, not an option.
  const bool chooser = f.line != 0;
  if (f.part.empty())
    return chooser ? "; choose which column holds the keywords and which the item IDs"
                   : "; choose the columns by letter or header name, as in --columns keyword=B,gid=D";
  const std::vector<std::string> headers = lines_of(f.other);
  std::string guesses;
  std::size_t i = 0;
  for (const std::string_view role : guessed) {
    if (!guesses.empty()) guesses += " and ";
    guesses += column(chosen_column(f.part, role), i < headers.size() ? headers[i] : "") + " holds the " +
               role_words(role) + "s";
    ++i;
  }
  if (chooser) return "; if " + guesses + ", choose them so";
  return "; if " + guesses + ", choose the columns: --columns " + f.part;
}

// "column D (商家编码)" of a row's finding.
std::string cell(const findings::finding& f) { return column(f.part, f.other); }

std::string id_damage(const findings::finding& f, const std::string& one, const std::string& several) {
  return cell(f) + ": " + (f.row == 0 && f.text.empty() ? several : f.text + one);
}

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
  const char* what = f.code_point == 0x200B   ? "a zero-width space"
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
           (f.line > 0 ? " and turns the text after it around" : "") + "; remove it if it is not meant to be there";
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
    case kind::list_unreadable: return "cannot read " + f.file + ": " + f.detail;
    case kind::list_too_large:
      return f.file + " is larger than " + size_text(f.limit, language::english) + std::string(split);
    case kind::list_unpacks_too_large:
      return f.file + " unpacks to more than " + size_text(f.limit, language::english) + std::string(split);
    case kind::list_too_many_rows:
      return f.file + " has more than " + grouped(f.limit) +
             " rows, the most this tool reads from one item list; split it into smaller lists";
    case kind::list_too_wide:
      return f.file + ": its first row has " + grouped(f.count) + " columns, and only the first " + grouped(f.limit) +
             " are read, as many as a spreadsheet has; move the keyword and ID columns to the front";
    case kind::list_binary: return refused(f, "a binary file, not CSV text (it holds NUL bytes)", choose);
    case kind::list_is_image: return refused(f, a(f.part) + " image, not an item list", choose);
    case kind::list_is_archive: return refused(f, a(f.part) + " archive, not an item list", unpack);
    case kind::list_is_document: return refused(f, a(f.part) + " document, not an item list", choose);
    case kind::list_is_presentation: return refused(f, a(f.part) + " presentation, not an item list", choose);
    case kind::list_is_program: return refused(f, "a program, not an item list", choose);
    case kind::list_is_office_file: return refused(f, "an Office 97-2003 file, not an item list", choose);
    case kind::list_is_ebook: return refused(f, "an e-book (EPUB), not an item list", choose);
    case kind::list_is_apple_file:
      return refused(f, "an Apple Numbers, Pages or Keynote file", "export it as .xlsx or CSV");
    case kind::list_is_opendocument: return refused(f, "an OpenDocument file, not a spreadsheet", choose);
    case kind::list_is_ods_template:
      return refused(f, "an OpenDocument spreadsheet template", "save it as .ods, .xlsx or CSV");
    case kind::list_is_xlsb: return refused(f, "an Excel binary workbook (.xlsb)", save_as);
    case kind::list_is_excel_xml: return refused(f, "an Excel 2003 XML spreadsheet", save_as);
    case kind::list_is_xml: return refused(f, "an XML file, not CSV", choose);
    case kind::list_is_web_page:
      return refused(f, "a web page (HTML), not CSV", "open it in Excel and save it as .xlsx or CSV");
    case kind::list_is_utf32: return refused(f, "UTF-32 text", "save it as CSV UTF-8");
    case kind::list_is_unknown_zip: return f.file + ": this is an unknown zip file";
    case kind::list_mixed_encodings:
      return f.file + ": the list mixes UTF-8 text (" + lines_word(f.part) + f.part + ") and GB18030 text (" +
             lines_word(f.text) + f.text +
             "), as lists joined together do, and cannot be read as one; save each as CSV UTF-8 before joining "
             "them, or give --encoding utf-8 to read the UTF-8 rows and refuse the others";
    case kind::list_separator_unclear:
      return f.file + ": its fields may be separated by a " + or_list(f.text) +
             ", and no one of them gives item IDs of digits on every row; choose the separator with --delimiter (in "
             "the window: Separator)";
    case kind::list_encoding_unclear:
      return f.file +
             ": its text reads as UTF-8 and as GB18030 alike, and neither reading is plainly Chinese; choose "
             "with --encoding utf-8 or --encoding gb18030 (in the window: Encoding)";
    case kind::workbook_from_pipe: return f.file + ": a workbook can be read from a file only, not from a pipe";
    case kind::workbook_locked:
      return refused(f, "a workbook locked with a password", "remove the password in Excel or save it as CSV");
    case kind::workbook_cut_short:
      return f.file + " is cut short: it starts as a workbook but its end is missing; copy or download it again";
    case kind::workbook_not_zip: return f.file + " is not a readable zip file: " + f.detail;
    case kind::workbook_part_missing: return f.file + " is damaged: it has no " + f.part;
    case kind::workbook_part_unreadable:
      return f.file + " is damaged: cannot read its part " + f.part + " (" + f.detail + ")";
    case kind::workbook_part_too_large: return f.file + " is damaged: its part " + f.part + " is too large";
    case kind::workbook_invalid_xml:
      return f.file + " is damaged: its part " + f.part + " is not valid XML (" + f.detail + ")";
    case kind::workbook_missing_string:
      return f.file + " is damaged: cell " + f.part + " refers to a shared string that is not there";
    case kind::workbook_document_type:
      return f.file + ": its part " + f.part +
             " declares a document type (<!DOCTYPE>), which spreadsheets never need and which can make a small file "
             "unpack into gigabytes" +
             std::string(save_again);
    case kind::workbook_xml_token:
      return f.file + ": its part " + f.part + " has an XML tag longer than " + size_text(f.limit, language::english) +
             ", which no spreadsheet program writes" + std::string(save_again);
    case kind::workbook_xml_depth:
      return f.file + ": its part " + f.part + " nests XML elements more than " + std::to_string(f.limit) +
             " deep, which no spreadsheet program does" + std::string(save_again);
    case kind::xls_out_of_memory:
      return xls_unread(f, "reading it needs more than " + size_text(f.limit, language::english) +
                               " of memory, the most this tool gives one item list");
    case kind::xls_no_workbook: return xls_unread(f, "it holds no workbook");
    case kind::xls_parts_disagree: return xls_unread(f, "its parts do not hold together");
    case kind::xls_character_set: return xls_unread(f, "its text is in a character set that cannot be read");
    case kind::xls_damaged: return xls_unread(f, "it is damaged; libfreexl error " + f.text);
    case kind::xls_sheet_too_large:
      return f.file + ": its sheet \"" + f.part + "\" is laid out as " + grouped(f.row) + " rows by " +
             grouped(f.count) + " columns, more cells than this tool reads from an Excel 97-2003 workbook (" +
             grouped(f.limit) + "); save it as .xlsx or CSV";
    case kind::xls_temporary_unmade: return f.file + ": cannot make a temporary file to read the workbook from";
    case kind::xls_book_too_large:
      return f.file + ": its sheets are laid out as " + grouped(f.count) +
             " cells together, more than this tool reads from an Excel 97-2003 workbook (" + grouped(f.limit) +
             "); save it as .xlsx or CSV";
    case kind::xls_sheet_stops:
      if (f.part.empty()) return xls_unread(f, "its records stop before its sheets: it is damaged or cut off");
      return f.file + ": its sheet \"" + f.part + "\" stops " +
             (f.row == 0 ? std::string("before its first row") : "after sheet row " + std::to_string(f.row)) +
             ": a record there is damaged or the file is cut off, and the rows after it cannot be read; open it in "
             "Excel and save it as .xlsx or CSV";
    case kind::xls_cell_damaged: return xls_unread(f, "its sheet \"" + f.part + "\" has a damaged cell at " + f.text);
    case kind::xls_too_many_formats:
      return xls_unread(f, "it declares " + grouped(f.count) + " cell formats, more than the " + grouped(f.limit) +
                               " an Excel 97-2003 workbook can have");
    case kind::xls_reader_stopped:
      return xls_unread(f, "reading it was stopped after " + std::to_string(f.limit) +
                               " seconds of work, far more than any workbook of its size needs");
    case kind::xls_reader_failed: return xls_unread(f, "reading it failed (" + f.text + ")");
    case kind::xls_temporary_unwritten: return f.file + ": cannot write a temporary file to read the workbook from";
    case kind::sheet_none: return f.file + " has no sheet with a table";
    case kind::sheet_is_chart: return f.file + ": the sheet \"" + f.part + "\" is a chart, not a table";
    case kind::sheet_not_found: {
      std::string sheets = "\"" + joined(f.text, "\", \"") + "\"";
      if (f.count > 0) sheets += " and " + std::to_string(f.count) + " more";
      return f.file + " has no sheet named \"" + f.part + "\"; its sheets are " + sheets;
    }
    case kind::sheet_without_header:
      return f.file + ": the first sheet, \"" + f.part + "\", " +
             (f.text.empty()
                  ? std::string("is empty")
                  : "has no header with a keyword and an item ID column (found: " + joined(f.text, ", ") + ")") +
             "; the sheet \"" + f.other + "\" has one: choose it" +
             (f.line != 0 ? std::string(" as the worksheet") : " with --worksheet \"" + f.other + "\"");
    case kind::header_without_columns:
      return in_file(f) + "the header row has no keyword or item ID column (found: " + joined(f.text, ", ") + ")" +
             header_advice(f, {"keyword", "gid"});
    case kind::header_without_keyword:
      return in_file(f) + "the header row has no keyword column (" + or_list(f.detail) +
             "); found: " + joined(f.text, ", ") + header_advice(f, {"keyword"});
    case kind::header_without_gid:
      return in_file(f) + "the header row has no item ID column (" + or_list(f.detail) +
             "); found: " + joined(f.text, ", ") + header_advice(f, {"gid"});
    case kind::header_column_tie: {
      const std::string_view role = first_role(f.part);
      return in_file(f) + column(chosen_column(f.part, role), f.text) + " and " + column(f.detail, f.other) +
             " both name the " + role_words(role) + "; choose one of them, for example --columns " + f.part;
    }
    case kind::header_column_missing:
      return in_file(f) + "there is no column \"" + f.part + "\" in the header row (found: " + joined(f.text, ", ") +
             ")";
    case kind::columns_need_header:
      return in_file(f) + "the list has no header row to find \"" + f.part + "\" in; choose the column by its letter";
    case kind::columns_need_both:
      return in_file(f) + "without a header row, the column choice must name both the keyword and the item ID column";
    case kind::column_choice_without_equals:
      return in_file(f) + "the column choice \"" + f.part + "\" needs a column after \"=\", as in keyword=B,gid=D";
    case kind::column_choice_unknown_role:
      return in_file(f) + "\"" + f.part + "\" is not a column this tool reads; choose keyword, gid, level or caption";
    case kind::column_choice_without_column: return in_file(f) + "the column choice \"" + f.part + "\" names no column";
    case kind::column_choice_twice:
      return in_file(f) + "the column choice names the " + role_words(f.part) + " column twice";
    case kind::row_place: return "row " + std::to_string(f.row) + " (line " + std::to_string(f.line) + ")";
    case kind::sheet_row_place: return "row " + std::to_string(f.row) + " (sheet row " + std::to_string(f.line) + ")";
    case kind::row_quote_inside_field: return "a double quote inside a field that does not start with one";
    case kind::row_text_after_quote: return "text after the closing quote of a field";
    case kind::row_quote_unclosed: {
      std::string text = "a quote opened on line " + std::to_string(f.line) + " is never closed";
      if (f.count == 1) text += ", so the line after it could not be read";
      if (f.count > 1) text += ", so the " + std::to_string(f.count) + " lines after it could not be read";
      return text;
    }
    case kind::row_one_field: return "expected keyword,gid or keyword,gid,level, found 1 field";
    case kind::row_many_fields:
      return "expected keyword,gid or keyword,gid,level, found " +
             (f.count == 0 ? std::string("more fields") : std::to_string(f.count) + " fields");
    case kind::cell_too_long:
      return cell(f) + ": longer than " + grouped(f.limit) + " bytes, more than any QR code holds";
    case kind::cell_not_text: return cell(f) + ": the text is not valid " + f.detail + "; save the list as CSV UTF-8";
    case kind::copies_unusable:
      // Rows that failed alike are told together, without their cells.
      return cell(f) + ": the number of labels must be a whole number from 1 to " + grouped(f.limit) +
             (f.text.empty() ? "" : "; got \"" + f.text + "\"");
    case kind::cell_error_value:
      return cell(f) + (f.text.empty() ? std::string(": cells that show an error such as #N/A")
                                       : ": the cell shows the error " + f.text);
    case kind::cell_formula_unread:
      return cell(f) +
             ": the cell holds a formula whose value this .xls file does not keep in a form read here; "
             "open it in Excel and save it as .xlsx";
    case kind::cell_empty: return cell(f) + " is empty; every row needs a keyword and an item ID";
    case kind::cell_control_character:
      return cell(f) + " holds " + character_words(f.code_point, language::english) +
             (f.count == 0 ? "" : " at character " + std::to_string(f.count)) +
             ", which cannot go into an address; remove it";
    case kind::id_scientific:
      return id_damage(f,
                       " is an ID that Excel shortened to a number in scientific notation, its last digits lost; "
                       "format the column as Text and enter the IDs again",
                       "IDs that Excel shortened to numbers in scientific notation, their last digits lost; format "
                       "the column as Text and enter the IDs again");
    case kind::id_decimal:
      return id_damage(
          f,
          " is an ID turned into a decimal number; remove the \"" +
              f.text.substr(std::min(f.text.find('.'), f.text.size())) + "\" or format the column as Text",
          "IDs turned into decimal numbers (\".0\" added); remove the decimals or format the column as Text");
    case kind::id_grouped:
      return id_damage(f, " is an ID with digit grouping added; remove the commas or format the column as Text",
                       "IDs with digit grouping added; remove the commas or format the column as Text");
    case kind::id_date:
      return id_damage(f,
                       " is a date: the item ID's cell is formatted as a date; format the column as Text and enter "
                       "the IDs again",
                       "item IDs shown as dates: their cells are formatted as dates; format the column as Text and "
                       "enter the IDs again");
    case kind::list_separated_by_tabs: return "fields separated by tabs";
    case kind::list_separated_by_semicolons: return "fields separated by semicolons";
    case kind::list_read_as_utf16: return "read as UTF-16 (Excel's \"Unicode Text\")";
    case kind::list_read_as_gb18030: return "read as GB18030";
    case kind::list_read_sheet: return "read the sheet \"" + f.part + "\"";
    case kind::list_header_repeated:
      return std::string("skipped the header row repeated inside the list (lists joined together?) at ") +
             (f.count > 1 ? "lines " : "line ") + f.text;
    case kind::sheet_header_repeated:
      return std::string("skipped the header row repeated inside the list (lists joined together?) at ") +
             (f.count > 1 ? "sheet rows " : "sheet row ") + f.text;
    case kind::list_title_rows:
      return f.count == 1 ? std::string("skipped the title row above the header")
                          : "skipped the " + std::to_string(f.count) + " title rows above the header";
    case kind::list_version_row: return "skipped the version line \"" + f.text + "\" above the header";
    case kind::list_second_header:
      return "skipped the second header row under the header (" + f.part + ", " + f.other + "): it is no item";
    case kind::list_columns_taken:
      return "keyword from " + column(f.part, f.other) + ", item ID from " + column(f.text, f.detail);
    case kind::list_encoding_unused:
      return "warning: " + f.file + " is a workbook, whose text has its own encoding; --encoding applies to CSV files";
    case kind::list_separator_unused:
      return "warning: " + f.file + " is a workbook, whose cells need no separator; --delimiter applies to CSV files";
    case kind::list_worksheet_unused:
      return "warning: " + f.file + " is CSV text, which has no worksheets; --worksheet applies to workbooks";
    case kind::list_without_rows: return f.file + " has no rows";
    case kind::rows_place: return "rows " + f.text + " (" + std::to_string(f.count) + " rows)";
    case kind::rows_failed_otherwise:
      return std::to_string(f.count) + (f.count == 1 ? " more row" : " more rows") + " failed in still other ways";
    case kind::list_option_encoding: return "--encoding wants utf-8 or gb18030; got \"" + f.text + "\"";
    case kind::list_option_delimiter: return "--delimiter wants comma, tab or semicolon; got \"" + f.text + "\"";
    case kind::list_option_worksheet_empty: return "--worksheet wants the name of a worksheet";
    case kind::option_empty: return f.part + " is empty; a code needs a keyword and an item ID";
    case kind::option_control_character:
      return f.part + " holds " + character_words(f.code_point, language::english) + " at character " +
             std::to_string(f.count) + ", which cannot go into an address; remove it";
    case kind::xls_not_read_here:
      return f.file +
             " is an Excel 97-2003 workbook (.xls), which cannot be read here; save it as .xlsx or .csv "
             "in Excel or WPS and open that";
    // end of items/

    // output/ to batch/
    case kind::file_unwritable: return "cannot write " + f.file + ": " + f.detail;
    case kind::file_link_folder_missing:
      return "cannot write " + f.file + ": it is a link to " + f.text +
             ", whose folder does not exist; make the folder or give the name of another file";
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
             number(f.limit) +
             "% is needed (symbol contrast grade C of ISO/IEC 15415; below it many phone readers fail)";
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
    case kind::verify_module_missing:
      return "--verify needs Quorvane's verify module, which is not installed with this program (looked for " + f.text +
             ")" + f.detail +
             (f.file.empty() ? std::string() : "; " + f.file + " belongs to another version of Quorvane");
    case kind::verify_failed: return "the code could not be read back: " + f.detail;
    case kind::code_not_read_back:
      return "the code does not read back at " + number(f.limit) + " dpi: " +
             (f.count == 0   ? std::string("no reader finds it; its modules are too small or too blurred to scan: give "
                                             "a larger size, or --printer-dpi for a printer")
              : f.count == 1 ? "it reads as \"" + f.text + "\""
                             : "the reader finds " + number(f.count) + " codes in it");
    case kind::codes_read_back:
      return number(f.count) + " of " + number(f.limit) + (f.limit == 1 ? " code" : " codes") +
             " read back to their own text";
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
             "between rows (e.g. 15.15,7.21,2.54,0); got \"" +
             f.text + "\"";
    case kind::roll_gap_unusable:
      return option(f) + "wants the gap between the labels in millimetres, from 0 to " + number(f.limit) +
             " (e.g. 2); got \"" + f.text + "\"";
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
             " mm, and a printed code needs at least 0.25 mm; the code itself needs at least " + f.file + " mm across";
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
      return "the codes open " + f.text +
             ", the built-in example host, not your shop; give the shop's host with --host";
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
      return number(f.count) + " of " + number(f.limit) + " codes have modules under " + f.text + " mm (the smallest " +
             f.detail + " mm); phones at hand distance struggle below " + f.text + " mm: give " + larger(f) +
             " or a lower --level";
    case kind::printer_modules_small:
      return "the modules are " + number(f.count) + (f.count == 1 ? " dot" : " dots") + " (" + f.detail + " mm) at " +
             number(f.limit) + " dpi; phones and hand scanners read reliably from " + f.text + " mm, " + f.other +
             " dots a module: give " +
             (f.part == "labels" ? "labels that hold a code of " + f.file + " mm" : "--size " + f.file + "mm") +
             " or a lower --level";
    case kind::printer_modules_made:
      return "modules of " + (f.count == f.line ? number(f.count) : number(f.count) + " to " + number(f.line)) +
             " dots at " + number(f.limit) + " dpi (" + (f.count == f.line ? f.detail : f.detail + " to " + f.other) +
             " mm)";
    case kind::unknown_glyphs:
      return number(f.count) + (f.count == 1 ? " character of the caption is" : " characters of the caption are") +
             " in no installed font and print as boxes; " + font_advice;
    case kind::unknown_glyphs_batch:
      return number(f.count) + (f.count == 1 ? " caption has" : " captions have") +
             " characters in no installed font, printed as boxes (the first in row " + number(f.row) + "); " +
             font_advice;
    case kind::temporaries_removed:
      return "removed " + plural(f.count, "temporary file", "temporary files") + " that an interrupted batch left in " +
             f.file;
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
      return (f.text.empty() ? std::string("interrupted") : "stopped by " + f.text) + " after " +
             plural(f.count, "row", "rows") + " (" + number(f.limit) + " made)";
    case kind::files_kept: return "the files made so far are in " + f.file + ", each listed in index.csv";
    case kind::sheet_unfinished:
      return (f.file.empty() ? std::string("no labels were made, so no sheet was written")
                             : "the labels made so far are in " + f.file + ", an unfinished sheet") +
             "; " + f.text + (f.limit > 0 ? " was left as it was" : " was not written");
    case kind::colour_unusable: return f.part + " wants a colour as RRGGBB in hex, e.g. 1A237E; got \"" + f.text + "\"";
    case kind::host_not_utf8: return "--host is not valid UTF-8";
    case kind::batch_needs_out_dir: return "--batch needs --out-dir";
    case kind::out_dir_empty: return "--out-dir is empty; give the folder for the codes (it is made when missing)";
    case kind::batch_with_request:
      return "--batch takes its keywords and IDs from the file, not from --keyword, --gid or --text";
    case kind::sheet_with_out_dir:
      return "--sheet puts the batch's labels into one PDF, named by -o; --out-dir and --format do not apply";
    case kind::batch_with_output: return "--batch writes into --out-dir; -o does not apply";
    case kind::batch_with_info: return "--info describes one code; it does not apply to --batch";
    case kind::no_color_with_batch: return "--no-color is for drawing in the terminal; it does not apply to --batch";
    case kind::out_dir_without_batch: return "--out-dir belongs to --batch";
    case kind::format_without_batch: return "--format belongs to --batch; with -o the extension names the format";
    case kind::text_and_request: return "use either --text or --keyword with --gid, not both";
    case kind::nothing_to_encode: return "nothing to encode: give --keyword and --gid, --text, or --batch";
    case kind::gid_without_keyword: return "--gid needs --keyword";
    case kind::keyword_without_gid: return "--keyword needs --gid";
    case kind::host_without_request: return "--host belongs to --keyword and --gid";
    case kind::escape_without_request:
      return "--escape belongs to --keyword and --gid; --text is encoded as it is given";
    case kind::output_format_unknown:
      return "cannot tell the format of \"" + f.file + "\": name it .bmp, .png, .svg or .pdf";
    case kind::no_color_with_output: return "--no-color is for drawing in the terminal; it does not apply to -o";
    case kind::colours_in_terminal:
      return "--dark and --light colour image files (.png, .svg); the terminal drawing is black on white";
    case kind::physical_in_terminal:
      return "--dpi and sizes in millimetres are for image files (.png, .svg); the terminal drawing has no physical "
             "size";
    case kind::option_twice: return f.part + " is given twice";
    case kind::option_takes_no_value: return f.part + " takes no value";
    case kind::option_unknown: return "unknown option \"" + f.part + "\"";
    case kind::argument_unexpected: return "unexpected argument \"" + f.text + "\"";
    case kind::option_needs_value: return f.part + " needs a value";
    case kind::format_unknown: return "--format wants png, bmp, svg or pdf; got \"" + f.text + "\"";
    case kind::custom_options_without_custom:
      return "--grid, --label and --margins describe a custom sheet: use them with " + f.part;
    case kind::sheet_name_unknown: return "--sheet wants " + one_of(f.detail) + "; got \"" + f.text + "\"";
    case kind::custom_sheet_incomplete: return f.part + " needs --grid, --label and --margins";
    case kind::cut_marks_without_sheet: return "--cut-marks belongs to --sheet";
    case kind::caption_unknown: return "--caption wants " + one_of(f.detail) + "; got \"" + f.text + "\"";
    case kind::caption_without_pdf:
      return "--caption is for PDFs and label sheets (-o FILE.pdf, --format pdf, --sheet)";
    case kind::caption_with_text:
      return "--caption " + f.text + " shows the keyword or item ID, which --text does not have";
    case kind::sheet_without_output: return "--sheet writes one PDF: name it with -o FILE.pdf";
    case kind::sheet_not_pdf: return "--sheet writes a PDF: name the file .pdf, not \"" + f.file + "\"";
    case kind::first_label_unusable:
      return "--first-label wants the place of a label on the page, from 1 to " + number(f.limit) + "; got \"" +
             f.text + "\"";
    case kind::offset_unusable:
      return "--offset wants X,Y in millimetres, each from -20 to 20 (e.g. 0.5,-1); got \"" + f.text + "\"";
    case kind::scale_unusable:
      return "--scale wants a factor from 0.9 to 1.1 (e.g. 1.01 for a printer that prints 1% small); got \"" + f.text +
             "\"";
    case kind::sheet_option_without_sheet: return f.part + " belongs to --sheet";
    case kind::gap_without_roll: return "--gap is the gap between the labels of a roll: use it with --sheet roll";
    case kind::roll_needs_label: return "--sheet roll needs --label WxH, the labels' size in millimetres";
    case kind::copies_option_unusable:
      return "--copies wants a whole number of labels from 1 to " + grouped(f.limit) + "; got \"" + f.text + "\"";
    case kind::verify_without_file:
      return "--verify reads back the codes written to files: give -o FILE (not -) or --batch";
    case kind::copies_without_labels:
      return "--copies is the number of labels of each code: use it with --sheet or --batch";
    case kind::calibrate_alone:
      return "--calibrate makes the calibration page on its own: give it --sheet and -o FILE.pdf, without a code "
             "or a batch";
    case kind::dpi_and_printer_dpi:
      return "--dpi and --printer-dpi differ: on a known printer a picture's pixels are its dots; give --printer-dpi "
             "alone";
    case kind::size_with_sheet:
      return "--size and --dpi do not apply to --sheet: the labels' size decides the code's";
      // end of cli/
  }
  return std::string(findings::name(f.what));
}

}  // namespace wording
