// The English table: every finding in the words quorvane-cli prints under a
// locale that is not Chinese.

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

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
  return f.file + ": this Excel 97-2003 workbook cannot be read (" + why + "); open it in Excel and save it as .xlsx or CSV";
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

std::string role_words(std::string_view role) {
  return role == "gid" ? "item ID" : std::string(role);
}

// "column D (商家编码)", "column D".
std::string column(const std::string& letters, const std::string& header) {
  return "column " + letters + (header.empty() ? "" : " (" + header + ")");
}

// What to do about a header without the columns: the choice that reads
// it, with the columns it guesses, or how to make one.
std::string header_advice(const findings::finding& f, std::initializer_list<std::string_view> guessed) {
  if (f.part.empty()) return "; choose the columns by letter or header name, as in --columns keyword=B,gid=D";
  const std::vector<std::string> headers = lines_of(f.other);
  std::string guesses;
  std::size_t i = 0;
  for (const std::string_view role : guessed) {
    if (!guesses.empty()) guesses += " and ";
    guesses += column(chosen_column(f.part, role), i < headers.size() ? headers[i] : "") + " holds the " +
               role_words(role) + "s";
    ++i;
  }
  return "; if " + guesses + ", choose the columns: --columns " + f.part;
}

// "column D (商家编码)" of a row's finding.
std::string cell(const findings::finding& f) { return column(f.part, f.other); }

std::string id_damage(const findings::finding& f, const std::string& one, const std::string& several) {
  return cell(f) + ": " + (f.row == 0 && f.text.empty() ? several : f.text + one);
}

}  // namespace

std::string english(const findings::finding& f) {
  switch (f.what) {
    // items/
    case kind::list_unreadable:
      return "cannot read " + f.file + ": " + f.detail;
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
    case kind::list_binary:
      return refused(f, "a binary file, not CSV text (it holds NUL bytes)", choose);
    case kind::list_is_image:
      return refused(f, a(f.part) + " image, not an item list", choose);
    case kind::list_is_archive:
      return refused(f, a(f.part) + " archive, not an item list", unpack);
    case kind::list_is_document:
      return refused(f, a(f.part) + " document, not an item list", choose);
    case kind::list_is_presentation:
      return refused(f, a(f.part) + " presentation, not an item list", choose);
    case kind::list_is_program:
      return refused(f, "a program, not an item list", choose);
    case kind::list_is_office_file:
      return refused(f, "an Office 97-2003 file, not an item list", choose);
    case kind::list_is_ebook:
      return refused(f, "an e-book (EPUB), not an item list", choose);
    case kind::list_is_apple_file:
      return refused(f, "an Apple Numbers, Pages or Keynote file", "export it as .xlsx or CSV");
    case kind::list_is_opendocument:
      return refused(f, "an OpenDocument file, not a spreadsheet", choose);
    case kind::list_is_ods_template:
      return refused(f, "an OpenDocument spreadsheet template", "save it as .ods, .xlsx or CSV");
    case kind::list_is_xlsb:
      return refused(f, "an Excel binary workbook (.xlsb)", save_as);
    case kind::list_is_excel_xml:
      return refused(f, "an Excel 2003 XML spreadsheet", save_as);
    case kind::list_is_xml:
      return refused(f, "an XML file, not CSV", choose);
    case kind::list_is_web_page:
      return refused(f, "a web page (HTML), not CSV", "open it in Excel and save it as .xlsx or CSV");
    case kind::list_is_utf32:
      return refused(f, "UTF-32 text", "save it as CSV UTF-8");
    case kind::list_is_unknown_zip:
      return f.file + ": this is an unknown zip file";
    case kind::list_mixed_encodings:
      return f.file + ": the list mixes UTF-8 text (" + lines_word(f.part) + f.part + ") and GB18030 text (" +
             lines_word(f.text) + f.text +
             "), as lists joined together do, and cannot be read as one; save each as CSV UTF-8 before joining "
             "them, or give --encoding utf-8 to read the UTF-8 rows and refuse the others";
    case kind::workbook_from_pipe:
      return f.file + ": a workbook can be read from a file only, not from a pipe";
    case kind::workbook_locked:
      return refused(f, "a workbook locked with a password", "remove the password in Excel or save it as CSV");
    case kind::workbook_cut_short:
      return f.file + " is cut short: it starts as a workbook but its end is missing; copy or download it again";
    case kind::workbook_not_zip:
      return f.file + " is not a readable zip file: " + f.detail;
    case kind::workbook_part_missing:
      return f.file + " is damaged: it has no " + f.part;
    case kind::workbook_part_unreadable:
      return f.file + " is damaged: cannot read its part " + f.part + " (" + f.detail + ")";
    case kind::workbook_part_too_large:
      return f.file + " is damaged: its part " + f.part + " is too large";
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
      return xls_unread(f, "there is not enough memory to read it");
    case kind::xls_no_workbook:
      return xls_unread(f, "it holds no workbook");
    case kind::xls_parts_disagree:
      return xls_unread(f, "its parts do not hold together");
    case kind::xls_character_set:
      return xls_unread(f, "its text is in a character set that cannot be read");
    case kind::xls_damaged:
      return xls_unread(f, "it is damaged; libfreexl error " + f.text);
    case kind::xls_sheet_too_large:
      return f.file + ": its sheet \"" + f.part + "\" is laid out as " + grouped(f.row) + " rows by " + grouped(f.count) +
             " columns, more cells than this tool reads from an Excel 97-2003 workbook (" + grouped(f.limit) +
             "); save it as .xlsx or CSV";
    case kind::xls_temporary_unmade:
      return f.file + ": cannot make a temporary file to read the workbook from";
    case kind::xls_temporary_unwritten:
      return f.file + ": cannot write a temporary file to read the workbook from";
    case kind::sheet_none:
      return f.file + " has no sheet with a table";
    case kind::sheet_is_chart:
      return f.file + ": the sheet \"" + f.part + "\" is a chart, not a table";
    case kind::sheet_not_found: {
      std::string sheets = "\"" + joined(f.text, "\", \"") + "\"";
      if (f.count > 0) sheets += " and " + std::to_string(f.count) + " more";
      return f.file + " has no sheet named \"" + f.part + "\"; its sheets are " + sheets;
    }
    case kind::sheet_without_header:
      return f.file + ": the first sheet, \"" + f.part + "\", " +
             (f.text.empty() ? std::string("is empty")
                             : "has no header with a keyword and an item ID column (found: " + joined(f.text, ", ") + ")") +
             "; the sheet \"" + f.other + "\" has one: choose it with --worksheet \"" + f.other + "\"";
    case kind::header_without_columns:
      return in_file(f) + "the header row has no keyword or item ID column (found: " + joined(f.text, ", ") + ")" +
             header_advice(f, {"keyword", "gid"});
    case kind::header_without_keyword:
      return in_file(f) + "the header row has no keyword column (" + or_list(f.detail) + "); found: " +
             joined(f.text, ", ") + header_advice(f, {"keyword"});
    case kind::header_without_gid:
      return in_file(f) + "the header row has no item ID column (" + or_list(f.detail) + "); found: " +
             joined(f.text, ", ") + header_advice(f, {"gid"});
    case kind::header_column_tie: {
      const std::string_view role = first_role(f.part);
      return in_file(f) + column(chosen_column(f.part, role), f.text) + " and " + column(f.detail, f.other) +
             " both name the " + role_words(role) + "; choose one of them, for example --columns " + f.part;
    }
    case kind::header_column_missing:
      return in_file(f) + "there is no column \"" + f.part + "\" in the header row (found: " + joined(f.text, ", ") + ")";
    case kind::columns_need_header:
      return in_file(f) + "the list has no header row to find \"" + f.part + "\" in; choose the column by its letter";
    case kind::columns_need_both:
      return in_file(f) + "without a header row, the column choice must name both the keyword and the item ID column";
    case kind::column_choice_without_equals:
      return in_file(f) + "the column choice \"" + f.part + "\" needs a column after \"=\", as in keyword=B,gid=D";
    case kind::column_choice_unknown_role:
      return in_file(f) + "\"" + f.part + "\" is not a column this tool reads; choose keyword, gid, level or caption";
    case kind::column_choice_without_column:
      return in_file(f) + "the column choice \"" + f.part + "\" names no column";
    case kind::column_choice_twice:
      return in_file(f) + "the column choice names the " + role_words(f.part) + " column twice";
    case kind::row_place:
      return "row " + std::to_string(f.row) + " (line " + std::to_string(f.line) + ")";
    case kind::sheet_row_place:
      return "row " + std::to_string(f.row) + " (sheet row " + std::to_string(f.line) + ")";
    case kind::row_quote_inside_field:
      return "a double quote inside a field that does not start with one";
    case kind::row_text_after_quote:
      return "text after the closing quote of a field";
    case kind::row_quote_unclosed: {
      std::string text = "a quote opened on line " + std::to_string(f.line) + " is never closed";
      if (f.count == 1) text += ", so the line after it could not be read";
      if (f.count > 1) text += ", so the " + std::to_string(f.count) + " lines after it could not be read";
      return text;
    }
    case kind::row_one_field:
      return "expected keyword,gid or keyword,gid,level, found 1 field";
    case kind::row_many_fields:
      return "expected keyword,gid or keyword,gid,level, found " +
             (f.count == 0 ? std::string("more fields") : std::to_string(f.count) + " fields");
    case kind::cell_too_long:
      return cell(f) + ": longer than " + grouped(f.limit) + " bytes, more than any QR code holds";
    case kind::cell_not_text:
      return cell(f) + ": the text is not valid " + f.detail + "; save the list as CSV UTF-8";
    case kind::cell_error_value:
      return cell(f) + (f.text.empty() ? std::string(": cells that show an error such as #N/A")
                                       : ": the cell shows the error " + f.text);
    case kind::cell_empty:
      return cell(f) + " is empty; every row needs a keyword and an item ID";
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
      return id_damage(f,
                       " is an ID turned into a decimal number; remove the \"" + f.text.substr(std::min(f.text.find('.'), f.text.size())) +
                           "\" or format the column as Text",
                       "IDs turned into decimal numbers (\".0\" added); remove the decimals or format the column as Text");
    case kind::id_grouped:
      return id_damage(f, " is an ID with digit grouping added; remove the commas or format the column as Text",
                       "IDs with digit grouping added; remove the commas or format the column as Text");
    case kind::list_separated_by_tabs:
      return "fields separated by tabs";
    case kind::list_separated_by_semicolons:
      return "fields separated by semicolons";
    case kind::list_read_as_utf16:
      return "read as UTF-16 (Excel's \"Unicode Text\")";
    case kind::list_read_as_gb18030:
      return "read as GB18030";
    case kind::list_read_sheet:
      return "read the sheet \"" + f.part + "\"";
    case kind::list_header_repeated:
      return std::string("skipped the header row repeated inside the list (lists joined together?) at ") +
             (f.count > 1 ? "lines " : "line ") + f.text;
    case kind::sheet_header_repeated:
      return std::string("skipped the header row repeated inside the list (lists joined together?) at ") +
             (f.count > 1 ? "sheet rows " : "sheet row ") + f.text;
    case kind::list_title_rows:
      return f.count == 1 ? std::string("skipped the title row above the header")
                          : "skipped the " + std::to_string(f.count) + " title rows above the header";
    case kind::list_columns_taken:
      return "keyword from " + column(f.part, f.other) + ", item ID from " + column(f.text, f.detail);
    case kind::list_encoding_unused:
      return "warning: " + f.file + " is a workbook, whose text has its own encoding; --encoding applies to CSV files";
    case kind::list_separator_unused:
      return "warning: " + f.file + " is a workbook, whose cells need no separator; --delimiter applies to CSV files";
    case kind::list_worksheet_unused:
      return "warning: " + f.file + " is CSV text, which has no worksheets; --worksheet applies to workbooks";
    case kind::list_without_rows:
      return f.file + " has no rows";
    case kind::rows_place:
      return "rows " + f.text + " (" + std::to_string(f.count) + " rows)";
    case kind::rows_failed_otherwise:
      return std::to_string(f.count) + (f.count == 1 ? " more row" : " more rows") + " failed in still other ways";
    case kind::rows_failed: {
      std::string text = std::to_string(f.count) + " of " + std::to_string(f.limit) + (f.limit == 1 ? " row" : " rows") + " failed";
      if (f.line > 0)
        text += ", and " + std::to_string(f.line) + (f.line == 1 ? " line" : " lines") + " after row " +
                std::to_string(f.row) + " could not be read at all (a quote that is never closed)";
      return text;
    }
    case kind::list_option_encoding:
      return "--encoding wants utf-8 or gb18030; got \"" + f.text + "\"";
    case kind::list_option_delimiter:
      return "--delimiter wants comma, tab or semicolon; got \"" + f.text + "\"";
    case kind::list_option_worksheet_empty:
      return "--worksheet wants the name of a worksheet";
    case kind::option_empty:
      return f.part + " is empty; a code needs a keyword and an item ID";
    case kind::option_control_character:
      return f.part + " holds " + character_words(f.code_point, language::english) + " at character " +
             std::to_string(f.count) + ", which cannot go into an address; remove it";
    // end of items/

    // output/ to batch/
    case kind::file_unwritable:
      return "cannot write " + f.file + ": " + f.detail;
    // end of output/ to batch/

    // cli/
    // end of cli/
  }
  return std::string(findings::name(f.what));
}

}  // namespace wording
