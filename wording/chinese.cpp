// The Chinese table: every finding in the words the window always shows and
// quorvane-cli prints under a Chinese locale.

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

std::string in_file(const findings::finding& f) { return f.file.empty() ? std::string() : f.file + "："; }

constexpr std::string_view not_a_list = "，不是商品清单；请选择 CSV 或 .xlsx 文件";
constexpr std::string_view unpack = "，不是商品清单；请先解压，再选择里面的 CSV 或 .xlsx 文件";
constexpr std::string_view save_as = "；请把它另存为 .xlsx 或 CSV";
constexpr std::string_view save_again = "；不予读取。请在 Excel 或 WPS 中打开它，重新另存为 .xlsx，或把清单导出为 CSV";
constexpr std::string_view split = "，超过本工具一次能读的清单大小；请把它分成几个较小的清单";

// "comma\nsemicolon" as "逗号或分号".
std::string separator_words(const std::string& names) {
  std::string out;
  for (const std::string& name : lines_of(names)) {
    if (!out.empty()) out += "或";
    out += name == "tab" ? "制表符" : name == "semicolon" ? "分号" : "逗号";
  }
  return out;
}

std::string xls_unread(const findings::finding& f, const std::string& why) {
  return f.file + "：无法读取这个 Excel 97-2003 工作簿（" + why + "）；请在 Excel 中打开它，另存为 .xlsx 或 CSV";
}

std::string role_words(std::string_view role) {
  if (role == "keyword") return "关键词";
  if (role == "gid") return "宝贝ID";
  if (role == "level") return "容错等级";
  if (role == "caption") return "备注";
  return std::string(role);
}

// "keyword=A,gid=D" as "关键词=A,宝贝ID=D": the same choice in the
// header names the tool also reads.
std::string choice_words(std::string_view choice) {
  std::string out;
  while (!choice.empty()) {
    const std::size_t comma = choice.find(',');
    const std::string_view entry = choice.substr(0, comma);
    const std::size_t equals = entry.find('=');
    if (!out.empty()) out += ',';
    out += equals == std::string_view::npos ? std::string(entry)
                                            : role_words(entry.substr(0, equals)) + std::string(entry.substr(equals));
    if (comma == std::string_view::npos) break;
    choice.remove_prefix(comma + 1);
  }
  return out;
}

// "D 列（商家编码）", "D 列".
std::string column(const std::string& letters, const std::string& header) {
  return letters + " 列" + (header.empty() ? "" : "（" + header + "）");
}

std::string header_advice(const findings::finding& f, std::initializer_list<std::string_view> guessed) {
  // The window and the page have a chooser for it, not an option.
  const bool chooser = f.line != 0;
  if (f.part.empty())
    return chooser ? "；请在“指定列”中选出哪一列是关键词、哪一列是宝贝ID"
                   : "；请按列字母或表头名指定列，例如 --columns 关键词=B,宝贝ID=D";
  const std::vector<std::string> headers = lines_of(f.other);
  std::string guesses;
  std::size_t i = 0;
  for (const std::string_view role : guessed) {
    if (!guesses.empty()) guesses += "、";
    guesses += column(chosen_column(f.part, role), i < headers.size() ? headers[i] : "") + "是" + role_words(role);
    ++i;
  }
  if (chooser) return "；如果 " + guesses + "，请在“指定列”中这样选";
  return "；如果 " + guesses + "，请这样指定列：--columns " + choice_words(f.part);
}

std::string cell(const findings::finding& f) { return column(f.part, f.other); }

std::string id_damage(const findings::finding& f, const std::string& one, const std::string& several) {
  return cell(f) + "：" + (f.row == 0 && f.text.empty() ? several : f.text + one);
}

std::string number(std::uint64_t n) { return std::to_string(n); }

std::string larger(const findings::finding& f) { return f.part == "labels" ? "换用更大的标签" : "加大 --size "; }

const char* const font_advice =
    "请安装含有这些字符的字体（中文如 Noto Sans CJK 或文泉驿正黑，表情符号如 Noto Color Emoji）";

// "3, 7-9" as Chinese lists it, "3、7-9"; shown, how many items.
std::string listed(const std::string& text, std::size_t* shown = nullptr) {
  std::string out;
  std::size_t n = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t comma = text.find(", ", start);
    if (comma == std::string::npos) comma = text.size();
    out += (n++ > 0 ? "、" : "") + text.substr(start, comma - start);
    start = comma + 2;
  }
  if (shown != nullptr) *shown = n;
  return out;
}

// "（2 行：第 3、7 行）", "（9 行：第 3、7 行等）": the rows a batch found
// it in; nothing for a single code.
std::string rows_text(const findings::finding& f) {
  if (f.count == 0) return {};
  std::size_t shown = 0;
  const std::string rows = listed(f.text, &shown);
  return "（" + number(f.count) + " 行：第 " + rows + (f.count > shown ? " 等行）" : " 行）");
}

std::string field_name(const findings::finding& f) { return f.part == "keyword" ? "关键词" : "宝贝ID"; }

// What the seller typed or gave, by the name the library gives it.
std::string given(const std::string& part) {
  if (part == "the keyword") return "关键词";
  if (part == "the item ID") return "宝贝ID";
  if (part == "the level") return "容错等级";
  if (part == "the text") return "文字";
  if (part == "standard input") return "标准输入";
  return part;
}

std::string effect(const findings::finding& f) {
  const std::string field = field_name(f);
  if (f.what == kind::invisible_character) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(f.code_point));
    return field + "中有看不见的字符 " + code + (f.line > 0 ? "，它会改变其后文字的显示方向" : "") +
           "，会原样编进二维码；不需要的话请从清单中删去。" + rows_text(f);
  }
  const std::string subject =
      field + "中的" +
      (f.code_point == ' ' ? std::string("空格") : "“" + std::string(1, static_cast<char>(f.code_point)) + "”");
  std::string words;
  switch (f.code_point) {
    case '#': words = f.part == "keyword" ? "会让其后的内容连同宝贝ID一起丢失。" : "会让其后的内容丢失。"; break;
    case '&': words = "会另起一个参数，" + field + "到它为止。"; break;
    case '+': words = "会被当成空格。"; break;
    case '%': words = "会被当成转义的开头。"; break;
    default:
      words = f.part == "keyword" ? "可能让手机扫码只搜到空格前面的字。" : "可能让手机扫码丢掉空格后面的部分。";
      break;
  }
  return subject + words + rows_text(f);
}

std::string too_long(const findings::finding& f, const char* unit) {
  const bool lower_level_fits = f.line > 0 && f.count <= f.line;
  return "二维码内容（连同搜索地址）有 " + number(f.count) + " " + unit + "，容错等级 " + f.part +
         " 时最大的二维码（版本 40）最多能放 " + number(f.limit) + " " + unit + "。" +
         (lower_level_fits ? "请缩短关键词或宝贝ID，或选用较低的容错等级。" : "请缩短关键词或宝贝ID。");
}

std::string labels_do_not_fit(const findings::finding& f, const char* way, const char* margin) {
  return std::string("标签") + way + "放不下 A4 纸（210x297 毫米）：" + margin + "边距 " + f.text + " 毫米、" +
         number(f.count) + " 张 " + f.detail + " 毫米的标签和 " + f.file + " 毫米的间距共需 " + f.part + " 毫米";
}

std::string option(const findings::finding& f) { return f.part.empty() ? std::string() : f.part + " "; }

}  // namespace

std::string chinese(const findings::finding& f) {
  switch (f.what) {
    // items/
    case kind::list_unreadable: return "无法读取 " + f.file + "：" + f.detail;
    case kind::list_too_large: return f.file + " 大于 " + size_text(f.limit, language::chinese) + std::string(split);
    case kind::list_unpacks_too_large:
      return f.file + " 解压后大于 " + size_text(f.limit, language::chinese) + std::string(split);
    case kind::list_too_many_rows:
      return f.file + " 超过 " + grouped(f.limit) + " 行，超过本工具一次能读的行数；请把它分成几个较小的清单";
    case kind::list_too_wide:
      return f.file + "：第一行有 " + grouped(f.count) + " 列，只读前 " + grouped(f.limit) +
             " 列（电子表格最多这么多列）；请把关键词列和宝贝ID列移到前面";
    case kind::list_binary: return f.file + " 是二进制文件（含有 NUL 字节），不是 CSV 文本；请选择 CSV 或 .xlsx 文件";
    case kind::list_is_image: return f.file + " 是 " + f.part + " 图片" + std::string(not_a_list);
    case kind::list_is_archive: return f.file + " 是 " + f.part + " 压缩包" + std::string(unpack);
    case kind::list_is_document: return f.file + " 是 " + f.part + " 文档" + std::string(not_a_list);
    case kind::list_is_presentation: return f.file + " 是 " + f.part + " 演示文稿" + std::string(not_a_list);
    case kind::list_is_program: return f.file + " 是程序文件" + std::string(not_a_list);
    case kind::list_is_office_file: return f.file + " 是 Office 97-2003 文件" + std::string(not_a_list);
    case kind::list_is_ebook: return f.file + " 是电子书（EPUB）" + std::string(not_a_list);
    case kind::list_is_apple_file:
      return f.file + " 是苹果的 Numbers、Pages 或 Keynote 文件；请把它导出为 .xlsx 或 CSV";
    case kind::list_is_opendocument: return f.file + " 是 OpenDocument 文件，不是电子表格；请选择 CSV 或 .xlsx 文件";
    case kind::list_is_ods_template: return f.file + " 是 OpenDocument 电子表格模板；请把它另存为 .ods、.xlsx 或 CSV";
    case kind::list_is_xlsb: return f.file + " 是 Excel 二进制工作簿（.xlsb）" + std::string(save_as);
    case kind::list_is_excel_xml: return f.file + " 是 Excel 2003 XML 电子表格" + std::string(save_as);
    case kind::list_is_xml: return f.file + " 是 XML 文件，不是 CSV；请选择 CSV 或 .xlsx 文件";
    case kind::list_is_web_page: return f.file + " 是网页（HTML），不是 CSV；请在 Excel 中打开它，另存为 .xlsx 或 CSV";
    case kind::list_is_utf32: return f.file + " 是 UTF-32 文本；请把它另存为 CSV UTF-8";
    case kind::list_is_unknown_zip: return f.file + " 是无法识别的 ZIP 文件";
    case kind::list_mixed_encodings:
      return f.file + "：清单里既有 UTF-8 文本（第 " + f.part + " 行）又有 GB18030 文本（第 " + f.text +
             " 行），像是几个清单拼在一起，不能当作一个清单读；请先把每个清单另存为 CSV UTF-8 再拼接，"
             "或把编码指定为 UTF-8（命令行：--encoding UTF-8），只读 UTF-8 的行、不读其余的行";
    case kind::list_separator_unclear:
      return f.file + "：字段之间可能用" + separator_words(f.text) +
             "分隔，但哪一种都不能让每行的宝贝ID全是数字；请在“分隔符”中选定（命令行：--delimiter）";
    case kind::list_encoding_unclear:
      return f.file +
             "：它的文字按 UTF-8 和按 GB18030 都能读，但哪一种读出来都不像中文；请在“编码”中选 UTF-8 或 "
             "GB18030（命令行：--encoding UTF-8 或 --encoding GB18030）";
    case kind::workbook_from_pipe: return f.file + "：工作簿只能从文件读取，不能从管道读取";
    case kind::workbook_locked: return f.file + " 是加了密码的工作簿；请在 Excel 中去掉密码，或把它另存为 CSV";
    case kind::workbook_cut_short: return f.file + " 不完整：开头是工作簿，结尾却缺了；请重新复制或下载";
    case kind::workbook_not_zip: return f.file + " 不是能读的 ZIP 文件：" + f.detail;
    case kind::workbook_part_missing: return f.file + " 已损坏：缺少 " + f.part;
    case kind::workbook_part_unreadable: return f.file + " 已损坏：无法读取其中的 " + f.part + "（" + f.detail + "）";
    case kind::workbook_part_too_large: return f.file + " 已损坏：其中的 " + f.part + " 大得不正常";
    case kind::workbook_invalid_xml:
      return f.file + " 已损坏：其中的 " + f.part + " 不是有效的 XML（" + f.detail + "）";
    case kind::workbook_missing_string: return f.file + " 已损坏：单元格 " + f.part + " 引用的共享文字不存在";
    case kind::workbook_document_type:
      return f.file + "：其中的 " + f.part +
             " 声明了文档类型（<!DOCTYPE>），电子表格从不需要它，它还能让小文件解压成几个 GB" + std::string(save_again);
    case kind::workbook_xml_token:
      return f.file + "：其中的 " + f.part + " 有长于 " + size_text(f.limit, language::chinese) +
             " 的 XML 标记，电子表格程序不会这样写" + std::string(save_again);
    case kind::workbook_xml_depth:
      return f.file + "：其中的 " + f.part + " 的 XML 元素嵌套超过 " + std::to_string(f.limit) +
             " 层，电子表格程序不会这样写" + std::string(save_again);
    case kind::xls_out_of_memory:
      return xls_unread(
          f, "读取它需要超过 " + size_text(f.limit, language::chinese) + " 内存，这是本工具给一个商品列表的上限");
    case kind::xls_no_workbook: return xls_unread(f, "里面没有工作簿");
    case kind::xls_parts_disagree: return xls_unread(f, "它的各部分对不上");
    case kind::xls_character_set: return xls_unread(f, "它的文字用了无法读取的字符集");
    case kind::xls_damaged: return xls_unread(f, "文件已损坏，错误代码 " + f.text);
    case kind::xls_sheet_too_large:
      return f.file + "：工作表“" + f.part + "”排成 " + grouped(f.row) + " 行 × " + grouped(f.count) +
             " 列，超过本工具从 Excel 97-2003 工作簿读取的单元格数（" + grouped(f.limit) +
             "）；请把它另存为 .xlsx 或 CSV";
    case kind::xls_temporary_unmade: return f.file + "：无法创建读取工作簿所需的临时文件";
    case kind::xls_book_too_large:
      return f.file + "：它的各工作表共排成 " + grouped(f.count) +
             " 个单元格，超过本工具从 Excel 97-2003 工作簿读取的单元格数（" + grouped(f.limit) +
             "）；请把它另存为 .xlsx 或 CSV";
    case kind::xls_sheet_stops:
      if (f.part.empty()) return xls_unread(f, "它的记录在工作表之前就断了：文件已损坏或不完整");
      return f.file + "：工作表“" + f.part + "”" +
             (f.row == 0 ? std::string("在第一行之前") : "在第 " + std::to_string(f.row) + " 行之后") +
             "就断了：那里的记录已损坏或文件不完整，之后的行无法读取；请在 Excel 中打开它，另存为 .xlsx 或 CSV";
    case kind::xls_cell_damaged: return xls_unread(f, "工作表“" + f.part + "”的单元格 " + f.text + " 已损坏");
    case kind::xls_too_many_formats:
      return xls_unread(f, "它声明了 " + grouped(f.count) + " 种单元格格式，超过 Excel 97-2003 工作簿最多的 " +
                               grouped(f.limit) + " 种");
    case kind::xls_reader_stopped:
      return xls_unread(f, "读取它用了 " + std::to_string(f.limit) + " 秒仍未读完，远超这样大小的工作簿所需，已停止");
    case kind::xls_reader_failed: return xls_unread(f, "读取失败（" + f.text + "）");
    case kind::xls_temporary_unwritten: return f.file + "：无法写入读取工作簿所需的临时文件";
    case kind::sheet_none: return f.file + " 里没有带表格的工作表";
    case kind::sheet_is_chart: return f.file + "：工作表“" + f.part + "”是图表，不是表格";
    case kind::sheet_not_found: {
      std::string sheets = "“" + joined(f.text, "”、“") + "”";
      if (f.count > 0) sheets += "等，另有 " + std::to_string(f.count) + " 个";
      return f.file + " 里没有名为“" + f.part + "”的工作表；它的工作表有 " + sheets;
    }
    case kind::sheet_without_header:
      return f.file + "：第一个工作表“" + f.part + "”" +
             (f.text.empty() ? std::string("是空的")
                             : "的表头里没有关键词列和宝贝ID列（找到：" + joined(f.text, "、") + "）") +
             "；工作表“" + f.other + "”里有，请选它" +
             (f.line != 0 ? std::string("（“工作表”）") : "：--worksheet \"" + f.other + "\"");
    case kind::header_without_columns:
      return in_file(f) + "表头里找不到关键词列和宝贝ID列（找到：" + joined(f.text, "、") + "）" +
             header_advice(f, {"keyword", "gid"});
    case kind::header_without_keyword:
      return in_file(f) + "表头里找不到关键词列（认得的表头名：" + joined(f.detail, "、") + "；找到：" +
             joined(f.text, "、") + "）" + header_advice(f, {"keyword"});
    case kind::header_without_gid:
      return in_file(f) + "表头里找不到宝贝ID列（认得的表头名：" + joined(f.detail, "、") + "；找到：" +
             joined(f.text, "、") + "）" + header_advice(f, {"gid"});
    case kind::header_column_tie: {
      const std::string_view role = first_role(f.part);
      return in_file(f) + column(chosen_column(f.part, role), f.text) + "和" + column(f.detail, f.other) + "都是" +
             role_words(role) + "列；请选其中一列，例如 --columns " + choice_words(f.part);
    }
    case kind::header_column_missing:
      return in_file(f) + "表头里没有“" + f.part + "”这一列（找到：" + joined(f.text, "、") + "）";
    case kind::columns_need_header: return in_file(f) + "清单没有表头，找不到“" + f.part + "”这一列；请用列字母指定";
    case kind::columns_need_both: return in_file(f) + "清单没有表头时，指定列必须同时指定关键词列和宝贝ID列";
    case kind::column_choice_without_equals:
      return in_file(f) + "指定列“" + f.part + "”要在“=”后面写上列，例如 关键词=B,宝贝ID=D";
    case kind::column_choice_unknown_role:
      return in_file(f) + "“" + f.part + "”不是本工具读取的列；请写关键词、宝贝ID、容错等级或备注";
    case kind::column_choice_without_column: return in_file(f) + "指定列“" + f.part + "”没有写哪一列";
    case kind::column_choice_twice: return in_file(f) + "指定列里" + role_words(f.part) + "列出现了两次";
    case kind::row_place: return "第 " + std::to_string(f.row) + " 行（文件第 " + std::to_string(f.line) + " 行）";
    case kind::sheet_row_place:
      return "第 " + std::to_string(f.row) + " 行（工作表第 " + std::to_string(f.line) + " 行）";
    case kind::row_quote_inside_field: return "不是以双引号开头的字段里有双引号";
    case kind::row_text_after_quote: return "字段的右引号后面还有文字";
    case kind::row_quote_unclosed: {
      std::string text = "文件第 " + std::to_string(f.line) + " 行开始的引号没有结束";
      if (f.count > 0) text += "，它后面的 " + std::to_string(f.count) + " 行都没法读";
      return text;
    }
    case kind::row_one_field: return "只有 1 个字段；每行应是 关键词,宝贝ID 或 关键词,宝贝ID,容错等级";
    case kind::row_many_fields:
      return (f.count == 0 ? std::string("字段太多") : "有 " + std::to_string(f.count) + " 个字段") +
             "；每行应是 关键词,宝贝ID 或 关键词,宝贝ID,容错等级";
    case kind::cell_too_long: return cell(f) + "：长于 " + grouped(f.limit) + " 字节，任何二维码都装不下";
    case kind::cell_not_text: return cell(f) + "：文字不是有效的 " + f.detail + "；请把清单另存为 CSV UTF-8";
    case kind::copies_unusable:
      return cell(f) + "：份数应是 1 到 " + grouped(f.limit) + " 之间的整数" +
             (f.text.empty() ? "" : "；现在是“" + f.text + "”");
    case kind::cell_error_value:
      return cell(f) + (f.text.empty() ? std::string("：单元格显示错误（如 #N/A）") : "：单元格显示错误 " + f.text);
    case kind::cell_formula_unread:
      return cell(f) +
             "：单元格里是公式，这个 .xls 文件没有以可读取的形式保存它的值；请在 Excel 中打开它，另存为 .xlsx";
    case kind::cell_empty: return cell(f) + "是空的；每行都要有关键词和宝贝ID";
    case kind::cell_control_character:
      return cell(f) + (f.count == 0 ? std::string() : "第 " + std::to_string(f.count) + " 个字符") + "是 " +
             character_words(f.code_point, language::chinese) + "，不能放进网址；请删掉它";
    case kind::id_scientific:
      return id_damage(f,
                       " 是被 Excel 缩成科学计数法的宝贝ID，后面几位已经丢了；请把这一列设为文本格式，重新输入宝贝ID",
                       "宝贝ID被 Excel 缩成科学计数法，后面几位已经丢了；请把这一列设为文本格式，重新输入宝贝ID");
    case kind::id_decimal:
      return id_damage(f,
                       " 是变成了小数的宝贝ID；请去掉“" + f.text.substr(std::min(f.text.find('.'), f.text.size())) +
                           "”，或把这一列设为文本格式",
                       "宝贝ID变成了小数（多了“.0”）；请去掉小数，或把这一列设为文本格式");
    case kind::id_grouped:
      return id_damage(f, " 是加了千位分隔符的宝贝ID；请去掉逗号，或把这一列设为文本格式",
                       "宝贝ID加了千位分隔符；请去掉逗号，或把这一列设为文本格式");
    case kind::id_date:
      return id_damage(f, " 是日期：宝贝ID的单元格被设成了日期格式；请把这一列设为文本格式，重新输入宝贝ID",
                       "宝贝ID显示成了日期：单元格被设成了日期格式；请把这一列设为文本格式，重新输入宝贝ID");
    case kind::list_separated_by_tabs: return "字段之间用制表符分隔";
    case kind::list_separated_by_semicolons: return "字段之间用分号分隔";
    case kind::list_read_as_utf16: return "按 UTF-16 读取（Excel 的“Unicode 文本”）";
    case kind::list_read_as_gb18030: return "按 GB18030 读取（中文 Windows 上的 Excel 这样保存 CSV）";
    case kind::list_read_sheet: return "读取工作表“" + f.part + "”";
    case kind::list_header_repeated:
      return "跳过了清单中间重复的表头（几个清单拼在一起了？）：文件第 " + listed(f.text) + " 行";
    case kind::sheet_header_repeated:
      return "跳过了清单中间重复的表头（几个清单拼在一起了？）：工作表第 " + listed(f.text) + " 行";
    case kind::list_title_rows:
      return f.count == 1 ? std::string("跳过了表头上面的标题行")
                          : "跳过了表头上面的 " + std::to_string(f.count) + " 行标题";
    case kind::list_version_row: return "跳过了表头上面的版本行“" + f.text + "”";
    case kind::list_second_header: return "表头下面的第二行表头（" + f.part + "、" + f.other + "）不是宝贝，已跳过";
    case kind::list_columns_taken:
      return "关键词取自 " + column(f.part, f.other) + "，宝贝ID取自 " + column(f.text, f.detail);
    case kind::list_encoding_unused: return "注意：" + f.file + " 是工作簿，文字自带编码；--encoding 只用于 CSV 文件";
    case kind::list_separator_unused:
      return "注意：" + f.file + " 是工作簿，单元格不需要分隔符；--delimiter 只用于 CSV 文件";
    case kind::list_worksheet_unused: return "注意：" + f.file + " 是 CSV 文本，没有工作表；--worksheet 只用于工作簿";
    case kind::list_without_rows: return f.file + " 里没有数据行";
    case kind::rows_place: return "第 " + listed(f.text) + " 行（共 " + std::to_string(f.count) + " 行）";
    case kind::rows_failed_otherwise: return "另有 " + std::to_string(f.count) + " 行因其他原因失败";
    case kind::list_option_encoding: return "--encoding 只能是 UTF-8 或 GB18030，而不是“" + f.text + "”";
    case kind::list_option_delimiter:
      return "--delimiter 只能是 逗号、制表符 或 分号（也可以写 , 或 ;），而不是“" + f.text + "”";
    case kind::list_option_worksheet_empty: return "--worksheet 要写工作表的名字";
    case kind::option_empty: return f.part + " 是空的；生成二维码要有关键词和宝贝ID";
    case kind::option_control_character:
      return f.part + " 的第 " + std::to_string(f.count) + " 个字符是 " +
             character_words(f.code_point, language::chinese) + "，不能放进网址；请删掉它";
    case kind::xls_not_read_here:
      return f.file +
             " 是 Excel 97-2003 工作簿（.xls），这里读不了；请在 Excel 或 WPS 里把它另存为 .xlsx 或 .csv 再打开";
    // end of items/

    // output/ to batch/
    case kind::file_unwritable: return "无法写入 " + f.file + "：" + f.detail;
    case kind::file_link_folder_missing:
      return "无法写入 " + f.file + "：它是指向 " + f.text +
             " 的链接，而那个文件夹不存在；请先建好文件夹，或换一个文件名";
    case kind::file_is_folder: return "无法写入 " + f.file + "：这是一个文件夹；请给出文件名（放在它里面或别处都行）";
    case kind::file_is_device: return "无法写入 " + f.file + "：这是设备或套接字，不是文件；请给出文件名";
    case kind::folder_not_made: return "无法创建文件夹 " + f.file + "：" + f.detail;
    case kind::folder_unusable: return "无法使用文件夹 " + f.file + "：" + f.detail;
    case kind::folder_unwritable: return "无法在文件夹 " + f.file + " 中写入文件：" + f.detail;
    case kind::folder_unreadable: return "无法读取文件夹 " + f.file + "：" + f.detail;
    case kind::folder_not_durable: return "无法确保 " + f.file + " 中的文件已存到磁盘：" + f.detail;
    case kind::folder_unlockable: return "无法锁定文件夹 " + f.file + "：" + f.detail;
    case kind::folder_busy:
      return "另一个批量生成" + (f.text.empty() ? std::string() : "（进程 " + f.text + "）") + "正在写入 " + f.file +
             "；请等它结束，或换一个文件夹";
    case kind::index_unwritable:
      return "无法写入 " + f.file + "：" + f.detail + "；索引文件记不下 " + f.text + "，已把它删掉";
    case kind::batch_stopped: return "（批量生成停在第 " + number(f.row) + " 行）";
    case kind::batch_stopped_kept: {
      const std::string kept = f.count == 0
                                   ? "一个二维码也没有留下"
                                   : "之前生成的 " + number(f.count) + " 个二维码都在文件夹里，也都记在索引文件中";
      return "（批量生成停在第 " + number(f.row) + " 行；" + kept + "；请腾出空间或修好文件夹，再运行一次）";
    }
    case kind::row_not_made: return "无法生成二维码：\n" + f.detail;
    case kind::out_of_memory: return "内存不足";
    case kind::text_not_utf8: return given(f.part) + "不是有效的 UTF-8 文字";
    case kind::text_not_escapable: return given(f.part) + "不是有效的文字，无法转义";
    case kind::text_too_long_digits: return too_long(f, "个数字");
    case kind::text_too_long_characters: return too_long(f, "个字符");
    case kind::text_too_long_bytes: return too_long(f, "个字节（UTF-8）");
    case kind::text_too_long: return "内容太长，这个容错等级下最大的二维码（版本 40）也放不下。请缩短关键词或宝贝ID。";
    case kind::size_unusable:
      return option(f) + "要的是以像素计的 宽x高，每边 1 到 " + number(f.limit) +
             "（例如 500x500），或以毫米计（30mm 或 30x40mm）；现在是“" + f.text + "”";
    case kind::dpi_unusable:
      return option(f) + "要的是 1 到 " + number(f.limit) + " 之间的整数分辨率（DPI），例如 300；现在是“" + f.text +
             "”";
    case kind::quiet_zone_unusable:
      return option(f) + "要的是 0 到 " + number(f.limit) + " 之间的整数模块数（默认 " + number(f.count) +
             "）；现在是“" + f.text + "”";
    case kind::size_below_pixel: return option(f) + f.text + " 毫米在 " + number(f.limit) + " DPI 下不到一个像素";
    case kind::size_beyond_pixels:
      return option(f) + f.text + " 毫米在 " + number(f.limit) + " DPI 下超过 " + number(f.count) + " 像素";
    case kind::colours_inverted:
      return "深色 " + f.part + " 比浅色 " + f.text + " 还浅：很多手机扫不出深底浅色的二维码";
    case kind::colours_low_contrast:
      return "深色 " + f.part + " 和浅色 " + f.text + " 对比太弱：亮度只差 " + number(f.count) + "%，至少要差 " +
             number(f.limit) + "%，否则很多手机扫不出来";
    case kind::bmp_quiet_zone:
      return "BMP 文件就是窗口里的那张图，留白固定为 " + number(f.limit) + " 个模块；要别的留白请存为 PNG 或 SVG";
    case kind::bmp_colours: return "BMP 文件就是窗口里的那张图，只能白底黑码；要别的颜色请存为 PNG 或 SVG";
    case kind::bmp_printed_size: return "BMP 文件就是窗口里的那张图，不带分辨率；要按尺寸打印请存为 PNG 或 SVG";
    case kind::size_too_small: {
      const auto size = [&](const std::string& pixels, const std::string& mm) {
        return mm.empty() ? pixels + " 像素" : pixels + " 像素（" + number(f.limit) + " DPI 下 " + mm + " 毫米）";
      };
      return "尺寸 " + size(f.text, f.part) + "放不下这个二维码（版本 " + number(f.count) + "，" + number(f.line) +
             " 个模块，四周各留白 " + number(f.row) + " 个模块）；至少要 " + size(f.detail, f.file);
    }
    case kind::pdf_not_a_picture: return "PDF 不能当作图片写出";
    case kind::png_not_started: return "无法启动 PNG 编码器";
    case kind::png_failed: return "PNG 编码失败";
    case kind::print_module_missing:
      return "生成 PDF 需要 Quorvane 的打印模块，但它没有随本程序安装（找过：" + f.text + "）" + f.detail +
             (f.file.empty() ? std::string() : "；" + f.file + " 属于另一个版本的 Quorvane");
    case kind::verify_module_missing:
      return "--verify 需要 Quorvane 的校验模块，但它没有随本程序安装（找过：" + f.text + "）" + f.detail +
             (f.file.empty() ? std::string() : "；" + f.file + " 属于另一个版本的 Quorvane");
    case kind::verify_failed: return "无法回读二维码：" + f.detail;
    case kind::code_not_read_back:
      return "二维码在 " + number(f.limit) + " DPI 下读不回来：" +
             (f.count == 0   ? std::string("扫码软件找不到它，模块太小或太模糊；请加大尺寸，或按打印机给出 --printer-dpi")
              : f.count == 1 ? "读出的是“" + f.text + "”"
                             : "扫出了 " + number(f.count) + " 个二维码");
    case kind::codes_read_back: return number(f.limit) + " 个二维码中有 " + number(f.count) + " 个回读无误";
    case kind::print_failed: return "无法生成 PDF：" + f.detail;
    case kind::printer_not_started: return "无法启动打印机";
    case kind::printer_refused_page: return "打印机没有接受这一页";
    case kind::label_dpi_unusable:
      return "标签只能按 1 到 " + number(f.limit) + " DPI 绘制，不能按 " + number(f.count) + " DPI";
    case kind::sheet_unknown: return "没有名为“" + f.text + "”的标签纸";
    case kind::grid_unusable:
      return option(f) + "要的是 列x行，每边 1 到 " + number(f.limit) + " 张标签（例如 3x8）；现在是“" + f.text + "”";
    case kind::label_size_unusable:
      return option(f) + "要的是以毫米计的 宽x高，都大于 0 且不超出 A4 纸（例如 70x37mm）；现在是“" + f.text + "”";
    case kind::margins_unusable:
      return option(f) + "要的是以毫米计的 上,左 或 上,左,列间距,行间距（例如 15.15,7.21,2.54,0）；现在是“" + f.text +
             "”";
    case kind::roll_gap_unusable:
      return option(f) + "要的是标签之间的间隙，以毫米计，0 到 " + number(f.limit) + "（如 2）；收到的是“" + f.text +
             "”";
    case kind::labels_too_wide: return labels_do_not_fit(f, "横向", "左");
    case kind::labels_too_tall: return labels_do_not_fit(f, "纵向", "上");
    case kind::labels_too_small:
      return f.text + " 毫米的标签太小，放不下二维码" + (f.limit > 0 ? "和说明文字" : "") + "：只剩 " + f.detail +
             " 毫米，而最小的二维码（版本 1，" + number(f.count) + " 个模块，留白 " + number(f.line) + "）按每个模块 " +
             f.part + " 毫米要 " + f.file + " 毫米";
    case kind::label_too_small: {
      const std::string what = f.part == "code"   ? f.text + " 毫米的二维码"
                               : f.part == "size" ? "尺寸 " + f.text + " 毫米"
                                                  : f.text + " 毫米的标签";
      return what + "放不下这个二维码（版本 " + number(f.count) + "，" + number(f.limit) + " 个模块，四周各留白 " +
             number(f.line) + " 个模块）：每个模块只有 " + f.detail +
             " 毫米，而打印的二维码每个模块至少要 0.25 毫米；" + "这个二维码至少要 " + f.file + " 毫米见方";
    }
    case kind::host_empty: return "请填写商店的主机名。";
    case kind::host_scheme: return "只能以 http:// 或 https:// 开头。";
    case kind::host_user: return "主机名中不能有用户名或密码（“@”）。";
    case kind::host_path: return "只填主机名，不要路径、“?”或“#”：搜索页的路径由本工具加上。";
    case kind::host_space: return "主机名中不能有空格。";
    case kind::host_port: return "端口须是 1 到 65535 之间的数字。";
    case kind::host_name:
      return "主机名只能由字母、数字、“-”和“.”组成，每段 1 到 63 个字符（中文域名请填它以 xn-- 开头的形式）。";
    case kind::host_ipv4: return "IPv4 地址须是四个 0 到 255 的数，例如 192.0.2.7。";
    case kind::host_ipv6: return "IPv6 地址须写在方括号中，例如 [2001:db8::1]。";
    case kind::address_character:
    case kind::invisible_character: return effect(f);
    case kind::example_host:
      return "二维码打开的是内置的示例主机 " + f.text + "，不是您的店铺；请用 --host 给出店铺的主机名";
    case kind::item_id_not_digits: return "宝贝ID“" + f.text + "”不全是数字，请核对它是不是店铺的宝贝ID";
    case kind::item_ids_not_digits: return "宝贝ID不全是数字" + rows_text(f) + "，请核对。";
    // end of output/ to batch/

    // cli/
    case kind::warning: return "警告：" + f.detail;
    case kind::address_characters_escapable: return f.detail + "（加上 --escape，关键词和宝贝ID就会原样到达店铺）";
    case kind::host_refused: return "--host “" + f.text + "”不是可用的主机名：" + f.detail;
    case kind::stdin_unreadable: return "无法读取标准输入：" + f.detail;
    case kind::stdout_unwritable: return "无法写入标准输出：" + f.detail;
    case kind::batch_program_unfound: return "找不到批量生成程序：" + (f.text.empty() ? f.detail : "没有 " + f.text);
    case kind::batch_program_not_run: return "无法运行批量生成程序 " + f.file + "：" + f.detail;
    case kind::text_empty: return "--text 是空的，没有可编码的内容；请给出要编码的文字";
    case kind::input_too_long: return "标准输入超过 " + grouped(f.limit) + " 字节，任何二维码都放不下";
    case kind::input_empty: return "标准输入是空的，没有可编码的内容；请送入要编码的文字";
    case kind::stdout_is_terminal: return "标准输出是终端；请把 BMP 写到文件或管道，或者去掉 -o 直接在终端里看二维码";
    case kind::terminal_too_narrow:
      return "终端只有 " + number(f.count) + " 列宽，这个二维码要 " + number(f.limit) +
             " 列；请把终端拉宽，或用 -o 写到文件";
    case kind::modules_small:
      return "每个模块只有 " + f.detail + " 毫米（" + number(f.limit) + " DPI 下 " + number(f.count) +
             " 像素）；模块小于 " + f.text + " 毫米时手机在手持距离上不易扫出：请加大 --size 或降低 --level";
    case kind::printed_modules_small:
      return "每个模块只有 " + f.detail + " 毫米；模块小于 " + f.text + " 毫米时手机在手持距离上不易扫出：请" +
             larger(f) + "或降低 --level";
    case kind::modules_small_batch:
      return number(f.limit) + " 个二维码中有 " + number(f.count) + " 个的模块小于 " + f.text + " 毫米（最小 " +
             f.detail + " 毫米），手机在手持距离上不易扫出：请" + larger(f) + "或降低 --level";
    case kind::printer_modules_small:
      return "每个模块只有 " + number(f.count) + " 个点（" + f.detail + " 毫米，" + number(f.limit) +
             " DPI）；手机和扫码枪要模块至少 " + f.text + " 毫米、每个模块 " + f.other + " 个点才扫得稳：请" +
             (f.part == "labels" ? "换用能放下 " + f.file + " 毫米二维码的标签"
                                 : "把 --size 加大到 " + f.file + "mm ") +
             "或降低 --level";
    case kind::printer_modules_made:
      return "每个模块 " + (f.count == f.line ? number(f.count) : number(f.count) + "～" + number(f.line)) + " 个点（" +
             number(f.limit) + " DPI，" + (f.count == f.line ? f.detail : f.detail + "～" + f.other) + " 毫米）";
    case kind::unknown_glyphs:
      return "说明文字中有 " + number(f.count) + " 个字符没有已安装的字体，会印成方框；" + font_advice;
    case kind::unknown_glyphs_batch:
      return number(f.count) + " 条说明文字中有字符没有已安装的字体，印成了方框（第一条在第 " + number(f.row) +
             " 行）；" + font_advice;
    case kind::temporaries_removed:
      return "删除了上次中断的批量生成在 " + f.file + " 中留下的 " + number(f.count) + " 个临时文件";
    case kind::earlier_files_left:
      return f.file + " 中另有上次批量生成的 " + number(f.count) + " 个文件，这次没有替换，原样留着";
    case kind::rows_failed: {
      // What was made and where, then what was not.
      std::string line = f.file.empty() || f.count >= f.limit
                             ? number(f.limit) + " 行中有 " + number(f.count) + " 行失败"
                             : "已生成 " + number(f.limit - f.count) + (f.part == "labels" ? " 个标签" : " 个二维码") +
                                   "，保存在 " + f.file + "；" + number(f.count) + " 行未生成";
      if (f.line > 0)
        line += "，第 " + number(f.row) + " 行之后还有 " + number(f.line) + " 行根本没能读出（有个引号没有闭合）";
      return line;
    }
    case kind::rows_done: return "已处理 " + number(f.count) + " 行";
    case kind::batch_interrupted:
      return "处理了 " + number(f.count) + " 行后被" + (f.text.empty() ? std::string("中断") : f.text + " 信号终止") +
             "（生成了 " + number(f.limit) + " 个）";
    case kind::files_kept: return "已生成的文件都在 " + f.file + " 中，也都记在索引文件里";
    case kind::sheet_unfinished:
      return (f.file.empty() ? std::string("一张标签也没有生成，所以没有写出标签页")
                             : "已生成的标签在未完成的标签页 " + f.file + " 中") +
             "；" + f.text + (f.limit > 0 ? " 原样保留" : " 没有写出");
    case kind::colour_unusable: return f.part + " 要的是十六进制的 RRGGBB 颜色，例如 1A237E；现在是“" + f.text + "”";
    case kind::host_not_utf8: return "--host 不是有效的 UTF-8 文字";
    case kind::batch_needs_out_dir: return "--batch 需要 --out-dir";
    case kind::out_dir_empty: return "--out-dir 是空的；请给出放二维码的文件夹（没有的话会新建）";
    case kind::batch_with_request: return "--batch 从清单文件中读取关键词和宝贝ID，不能再给 --keyword、--gid 或 --text";
    case kind::sheet_with_out_dir:
      return "--sheet 把批量生成的标签放进一个 PDF（由 -o 命名）；--out-dir 和 --format 不适用";
    case kind::batch_with_output: return "--batch 写入 --out-dir；-o 不适用";
    case kind::batch_with_info: return "--info 只说明单个二维码，不适用于 --batch";
    case kind::no_color_with_batch: return "--no-color 只用于在终端里画二维码，不适用于 --batch";
    case kind::out_dir_without_batch: return "--out-dir 只能和 --batch 一起用";
    case kind::format_without_batch: return "--format 只能和 --batch 一起用；用 -o 时由扩展名决定格式";
    case kind::text_and_request: return "--text 和 --keyword 加 --gid 只能用其中一种";
    case kind::nothing_to_encode: return "没有要编码的内容：请给出 --keyword 和 --gid、--text 或 --batch";
    case kind::gid_without_keyword: return "--gid 需要 --keyword";
    case kind::keyword_without_gid: return "--keyword 需要 --gid";
    case kind::host_without_request: return "--host 只能和 --keyword、--gid 一起用";
    case kind::escape_without_request: return "--escape 只能和 --keyword、--gid 一起用；--text 按原样编码";
    case kind::output_format_unknown: return "看不出“" + f.file + "”是什么格式：请以 .bmp、.png、.svg 或 .pdf 结尾";
    case kind::no_color_with_output: return "--no-color 只用于在终端里画二维码，不适用于 -o";
    case kind::colours_in_terminal: return "--dark 和 --light 用于图片文件（.png、.svg）；终端里的二维码只有白底黑码";
    case kind::physical_in_terminal:
      return "--dpi 和以毫米计的尺寸用于图片文件（.png、.svg）；终端里的二维码没有实际尺寸";
    case kind::option_twice: return f.part + " 给了两次";
    case kind::option_takes_no_value: return f.part + " 不带值";
    case kind::option_unknown: return "没有“" + f.part + "”这个选项";
    case kind::argument_unexpected: return "多余的参数“" + f.text + "”";
    case kind::option_needs_value: return f.part + " 需要一个值";
    case kind::format_unknown: return "--format 只能是 PNG、BMP、SVG 或 PDF；现在是“" + f.text + "”";
    case kind::custom_options_without_custom:
      return "--grid、--label 和 --margins 用于自定义标签纸：请和 " + f.part + " 一起用";
    case kind::sheet_name_unknown: return "--sheet 只能是以下之一：" + listed(f.detail) + "；现在是“" + f.text + "”";
    case kind::custom_sheet_incomplete: return f.part + " 需要 --grid、--label 和 --margins";
    case kind::cut_marks_without_sheet: return "--cut-marks 只能和 --sheet 一起用";
    case kind::caption_unknown: return "--caption 只能是以下之一：" + listed(f.detail) + "；现在是“" + f.text + "”";
    case kind::caption_without_pdf:
      return "--caption 只用于 PDF 和标签纸（-o 写 PDF 文件、--format 选 PDF，或用 --sheet）";
    case kind::caption_with_text: return "--caption " + f.text + " 显示关键词或宝贝ID，而 --text 没有这些";
    case kind::sheet_without_output: return "--sheet 写出一个 PDF：请用 -o FILE.pdf 给它命名";
    case kind::sheet_not_pdf: return "--sheet 写出的是 PDF：文件名请以 .pdf 结尾，而不是“" + f.file + "”";
    case kind::first_label_unusable:
      return "--first-label 要的是标签在页上的位置，1 到 " + number(f.limit) + "；收到的是“" + f.text + "”";
    case kind::offset_unusable:
      return "--offset 要的是以毫米计的 X,Y，各在 -20 到 20 之间（如 0.5,-1）；收到的是“" + f.text + "”";
    case kind::scale_unusable:
      return "--scale 要的是 0.9 到 1.1 之间的倍数（打印机印小了 1% 时给 1.01）；收到的是“" + f.text + "”";
    case kind::sheet_option_without_sheet: return f.part + " 要和 --sheet 一起用";
    case kind::gap_without_roll: return "--gap 是卷装标签之间的间隙：请和卷装的 --sheet 一起用";
    case kind::roll_needs_label: return "卷装的 --sheet 需要 --label 给出标签的大小（毫米，如 50x30）";
    case kind::copies_option_unusable:
      return "--copies 要的是标签份数，1 到 " + grouped(f.limit) + " 之间的整数；现在是“" + f.text + "”";
    case kind::verify_without_file: return "--verify 回读写入文件的二维码：请给出 -o 文件（不是 -）或 --batch";
    case kind::copies_without_labels: return "--copies 是每个二维码的标签份数：请和 --sheet 或 --batch 一起用";
    case kind::calibrate_alone:
      return "--calibrate 单独生成校准页：请给出 --sheet 和 -o 文件.pdf，不要同时生成二维码或批量";
    case kind::dpi_and_printer_dpi:
      return "--dpi 与 --printer-dpi 不一致：按打印机出图时，图片的像素就是打印机的点；请只给 --printer-dpi";
    case kind::size_with_sheet:
      return "--size 和 --dpi 不适用于 --sheet：二维码的大小由标签决定";
      // end of cli/
  }
  return std::string(findings::name(f.what));
}

}  // namespace wording
