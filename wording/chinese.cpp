// The Chinese table: every finding in the words the window always shows and
// quorvane-cli prints under a Chinese locale.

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

std::string in_file(const findings::finding& f) { return f.file.empty() ? std::string() : f.file + "："; }

constexpr std::string_view not_a_list = "，不是商品清单；请选择 CSV 或 .xlsx 文件";
constexpr std::string_view unpack = "，不是商品清单；请先解压，再选择里面的 CSV 或 .xlsx 文件";
constexpr std::string_view save_as = "；请把它另存为 .xlsx 或 CSV";
constexpr std::string_view save_again = "；不予读取。请在 Excel 或 WPS 中打开它，重新另存为 .xlsx，或把清单导出为 CSV";
constexpr std::string_view split = "，超过本工具一次能读的清单大小；请把它分成几个较小的清单";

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
  if (f.part.empty()) return "；请按列字母或表头名指定列，例如 --columns 关键词=B,宝贝ID=D";
  const std::vector<std::string> headers = lines_of(f.other);
  std::string guesses;
  std::size_t i = 0;
  for (const std::string_view role : guessed) {
    if (!guesses.empty()) guesses += "、";
    guesses += column(chosen_column(f.part, role), i < headers.size() ? headers[i] : "") + "是" + role_words(role);
    ++i;
  }
  return "；如果 " + guesses + "，请这样指定列：--columns " + choice_words(f.part);
}

std::string cell(const findings::finding& f) { return column(f.part, f.other); }

std::string id_damage(const findings::finding& f, const std::string& one, const std::string& several) {
  return cell(f) + "：" + (f.row == 0 && f.text.empty() ? several : f.text + one);
}

}  // namespace

std::string chinese(const findings::finding& f) {
  switch (f.what) {
    // items/
    case kind::list_unreadable:
      return "无法读取 " + f.file + "：" + f.detail;
    case kind::list_too_large:
      return f.file + " 大于 " + size_text(f.limit, language::chinese) + std::string(split);
    case kind::list_unpacks_too_large:
      return f.file + " 解压后大于 " + size_text(f.limit, language::chinese) + std::string(split);
    case kind::list_too_many_rows:
      return f.file + " 超过 " + grouped(f.limit) + " 行，超过本工具一次能读的行数；请把它分成几个较小的清单";
    case kind::list_too_wide:
      return f.file + "：第一行有 " + grouped(f.count) + " 列，只读前 " + grouped(f.limit) +
             " 列（电子表格最多这么多列）；请把关键词列和宝贝ID列移到前面";
    case kind::list_binary:
      return f.file + " 是二进制文件（含有 NUL 字节），不是 CSV 文本；请选择 CSV 或 .xlsx 文件";
    case kind::list_is_image:
      return f.file + " 是 " + f.part + " 图片" + std::string(not_a_list);
    case kind::list_is_archive:
      return f.file + " 是 " + f.part + " 压缩包" + std::string(unpack);
    case kind::list_is_document:
      return f.file + " 是 " + f.part + " 文档" + std::string(not_a_list);
    case kind::list_is_presentation:
      return f.file + " 是 " + f.part + " 演示文稿" + std::string(not_a_list);
    case kind::list_is_program:
      return f.file + " 是程序文件" + std::string(not_a_list);
    case kind::list_is_office_file:
      return f.file + " 是 Office 97-2003 文件" + std::string(not_a_list);
    case kind::list_is_ebook:
      return f.file + " 是电子书（EPUB）" + std::string(not_a_list);
    case kind::list_is_apple_file:
      return f.file + " 是苹果的 Numbers、Pages 或 Keynote 文件；请把它导出为 .xlsx 或 CSV";
    case kind::list_is_opendocument:
      return f.file + " 是 OpenDocument 文件，不是电子表格；请选择 CSV 或 .xlsx 文件";
    case kind::list_is_ods_template:
      return f.file + " 是 OpenDocument 电子表格模板；请把它另存为 .ods、.xlsx 或 CSV";
    case kind::list_is_xlsb:
      return f.file + " 是 Excel 二进制工作簿（.xlsb）" + std::string(save_as);
    case kind::list_is_excel_xml:
      return f.file + " 是 Excel 2003 XML 电子表格" + std::string(save_as);
    case kind::list_is_xml:
      return f.file + " 是 XML 文件，不是 CSV；请选择 CSV 或 .xlsx 文件";
    case kind::list_is_web_page:
      return f.file + " 是网页（HTML），不是 CSV；请在 Excel 中打开它，另存为 .xlsx 或 CSV";
    case kind::list_is_utf32:
      return f.file + " 是 UTF-32 文本；请把它另存为 CSV UTF-8";
    case kind::list_is_unknown_zip:
      return f.file + " 是无法识别的 ZIP 文件";
    case kind::list_mixed_encodings:
      return f.file + "：清单里既有 UTF-8 文本（第 " + f.part + " 行）又有 GB18030 文本（第 " + f.text +
             " 行），像是几个清单拼在一起，不能当作一个清单读；请先把每个清单另存为 CSV UTF-8 再拼接，"
             "或把编码指定为 UTF-8（命令行：--encoding UTF-8），只读 UTF-8 的行、不读其余的行";
    case kind::workbook_from_pipe:
      return f.file + "：工作簿只能从文件读取，不能从管道读取";
    case kind::workbook_locked:
      return f.file + " 是加了密码的工作簿；请在 Excel 中去掉密码，或把它另存为 CSV";
    case kind::workbook_cut_short:
      return f.file + " 不完整：开头是工作簿，结尾却缺了；请重新复制或下载";
    case kind::workbook_not_zip:
      return f.file + " 不是能读的 ZIP 文件：" + f.detail;
    case kind::workbook_part_missing:
      return f.file + " 已损坏：缺少 " + f.part;
    case kind::workbook_part_unreadable:
      return f.file + " 已损坏：无法读取其中的 " + f.part + "（" + f.detail + "）";
    case kind::workbook_part_too_large:
      return f.file + " 已损坏：其中的 " + f.part + " 大得不正常";
    case kind::workbook_invalid_xml:
      return f.file + " 已损坏：其中的 " + f.part + " 不是有效的 XML（" + f.detail + "）";
    case kind::workbook_missing_string:
      return f.file + " 已损坏：单元格 " + f.part + " 引用的共享文字不存在";
    case kind::workbook_document_type:
      return f.file + "：其中的 " + f.part + " 声明了文档类型（<!DOCTYPE>），电子表格从不需要它，它还能让小文件解压成几个 GB" +
             std::string(save_again);
    case kind::workbook_xml_token:
      return f.file + "：其中的 " + f.part + " 有长于 " + size_text(f.limit, language::chinese) +
             " 的 XML 标记，电子表格程序不会这样写" + std::string(save_again);
    case kind::workbook_xml_depth:
      return f.file + "：其中的 " + f.part + " 的 XML 元素嵌套超过 " + std::to_string(f.limit) +
             " 层，电子表格程序不会这样写" + std::string(save_again);
    case kind::xls_out_of_memory:
      return xls_unread(f, "内存不足");
    case kind::xls_no_workbook:
      return xls_unread(f, "里面没有工作簿");
    case kind::xls_parts_disagree:
      return xls_unread(f, "它的各部分对不上");
    case kind::xls_character_set:
      return xls_unread(f, "它的文字用了无法读取的字符集");
    case kind::xls_damaged:
      return xls_unread(f, "文件已损坏，错误代码 " + f.text);
    case kind::xls_sheet_too_large:
      return f.file + "：工作表“" + f.part + "”排成 " + grouped(f.row) + " 行 × " + grouped(f.count) +
             " 列，超过本工具从 Excel 97-2003 工作簿读取的单元格数（" + grouped(f.limit) + "）；请把它另存为 .xlsx 或 CSV";
    case kind::xls_temporary_unmade:
      return f.file + "：无法创建读取工作簿所需的临时文件";
    case kind::xls_temporary_unwritten:
      return f.file + "：无法写入读取工作簿所需的临时文件";
    case kind::sheet_none:
      return f.file + " 里没有带表格的工作表";
    case kind::sheet_is_chart:
      return f.file + "：工作表“" + f.part + "”是图表，不是表格";
    case kind::sheet_not_found: {
      std::string sheets = "“" + joined(f.text, "”、“") + "”";
      if (f.count > 0) sheets += "等，另有 " + std::to_string(f.count) + " 个";
      return f.file + " 里没有名为“" + f.part + "”的工作表；它的工作表有 " + sheets;
    }
    case kind::sheet_without_header:
      return f.file + "：第一个工作表“" + f.part + "”" +
             (f.text.empty() ? std::string("是空的")
                             : "的表头里没有关键词列和宝贝ID列（找到：" + joined(f.text, "、") + "）") +
             "；工作表“" + f.other + "”里有，请选它：--worksheet \"" + f.other + "\"";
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
    case kind::columns_need_header:
      return in_file(f) + "清单没有表头，找不到“" + f.part + "”这一列；请用列字母指定";
    case kind::columns_need_both:
      return in_file(f) + "清单没有表头时，指定列必须同时指定关键词列和宝贝ID列";
    case kind::column_choice_without_equals:
      return in_file(f) + "指定列“" + f.part + "”要在“=”后面写上列，例如 关键词=B,宝贝ID=D";
    case kind::column_choice_unknown_role:
      return in_file(f) + "“" + f.part + "”不是本工具读取的列；请写关键词、宝贝ID、容错等级或备注";
    case kind::column_choice_without_column:
      return in_file(f) + "指定列“" + f.part + "”没有写哪一列";
    case kind::column_choice_twice:
      return in_file(f) + "指定列里" + role_words(f.part) + "列出现了两次";
    case kind::row_place:
      return "第 " + std::to_string(f.row) + " 行（文件第 " + std::to_string(f.line) + " 行）";
    case kind::sheet_row_place:
      return "第 " + std::to_string(f.row) + " 行（工作表第 " + std::to_string(f.line) + " 行）";
    case kind::row_quote_inside_field:
      return "不是以双引号开头的字段里有双引号";
    case kind::row_text_after_quote:
      return "字段的右引号后面还有文字";
    case kind::row_quote_unclosed: {
      std::string text = "文件第 " + std::to_string(f.line) + " 行开始的引号没有结束";
      if (f.count > 0) text += "，它后面的 " + std::to_string(f.count) + " 行都没法读";
      return text;
    }
    case kind::row_one_field:
      return "只有 1 个字段；每行应是 关键词,宝贝ID 或 关键词,宝贝ID,容错等级";
    case kind::row_many_fields:
      return (f.count == 0 ? std::string("字段太多") : "有 " + std::to_string(f.count) + " 个字段") +
             "；每行应是 关键词,宝贝ID 或 关键词,宝贝ID,容错等级";
    case kind::cell_too_long:
      return cell(f) + "：长于 " + grouped(f.limit) + " 字节，任何二维码都装不下";
    case kind::cell_not_text:
      return cell(f) + "：文字不是有效的 " + f.detail + "；请把清单另存为 CSV UTF-8";
    case kind::cell_error_value:
      return cell(f) + (f.text.empty() ? std::string("：单元格显示错误（如 #N/A）")
                                       : "：单元格显示错误 " + f.text);
    case kind::cell_empty:
      return cell(f) + "是空的；每行都要有关键词和宝贝ID";
    case kind::cell_control_character:
      return cell(f) + (f.count == 0 ? std::string() : "第 " + std::to_string(f.count) + " 个字符") + "是 " +
             character_words(f.code_point, language::chinese) + "，不能放进网址；请删掉它";
    case kind::id_scientific:
      return id_damage(f, " 是被 Excel 缩成科学计数法的宝贝ID，后面几位已经丢了；请把这一列设为文本格式，重新输入宝贝ID",
                       "宝贝ID被 Excel 缩成科学计数法，后面几位已经丢了；请把这一列设为文本格式，重新输入宝贝ID");
    case kind::id_decimal:
      return id_damage(f,
                       " 是变成了小数的宝贝ID；请去掉“" + f.text.substr(std::min(f.text.find('.'), f.text.size())) +
                           "”，或把这一列设为文本格式",
                       "宝贝ID变成了小数（多了“.0”）；请去掉小数，或把这一列设为文本格式");
    case kind::id_grouped:
      return id_damage(f, " 是加了千位分隔符的宝贝ID；请去掉逗号，或把这一列设为文本格式",
                       "宝贝ID加了千位分隔符；请去掉逗号，或把这一列设为文本格式");
    case kind::list_separated_by_tabs:
      return "字段之间用制表符分隔";
    case kind::list_separated_by_semicolons:
      return "字段之间用分号分隔";
    case kind::list_read_as_utf16:
      return "按 UTF-16 读取（Excel 的“Unicode 文本”）";
    case kind::list_read_as_gb18030:
      return "按 GB18030 读取（中文 Windows 上的 Excel 这样保存 CSV）";
    case kind::list_read_sheet:
      return "读取工作表“" + f.part + "”";
    case kind::list_header_repeated:
      return "跳过了清单中间重复的表头（几个清单拼在一起了？）：文件第 " + f.text + " 行";
    case kind::sheet_header_repeated:
      return "跳过了清单中间重复的表头（几个清单拼在一起了？）：工作表第 " + f.text + " 行";
    case kind::list_title_rows:
      return f.count == 1 ? std::string("跳过了表头上面的标题行")
                          : "跳过了表头上面的 " + std::to_string(f.count) + " 行标题";
    case kind::list_columns_taken:
      return "关键词取自 " + column(f.part, f.other) + "，宝贝ID取自 " + column(f.text, f.detail);
    case kind::list_encoding_unused:
      return "注意：" + f.file + " 是工作簿，文字自带编码；--encoding 只用于 CSV 文件";
    case kind::list_separator_unused:
      return "注意：" + f.file + " 是工作簿，单元格不需要分隔符；--delimiter 只用于 CSV 文件";
    case kind::list_worksheet_unused:
      return "注意：" + f.file + " 是 CSV 文本，没有工作表；--worksheet 只用于工作簿";
    case kind::list_without_rows:
      return f.file + " 里没有数据行";
    case kind::rows_place:
      return "第 " + f.text + " 行（共 " + std::to_string(f.count) + " 行）";
    case kind::rows_failed_otherwise:
      return "另有 " + std::to_string(f.count) + " 行因其他原因失败";
    case kind::rows_failed: {
      std::string text = std::to_string(f.limit) + " 行中有 " + std::to_string(f.count) + " 行失败";
      if (f.line > 0)
        text += "，第 " + std::to_string(f.row) + " 行之后还有 " + std::to_string(f.line) + " 行完全没法读（有引号没有结束）";
      return text;
    }
    case kind::list_option_encoding:
      return "--encoding 只能是 UTF-8 或 GB18030，而不是“" + f.text + "”";
    case kind::list_option_delimiter:
      return "--delimiter 只能是 逗号、制表符 或 分号（也可以写 , 或 ;），而不是“" + f.text + "”";
    case kind::list_option_worksheet_empty:
      return "--worksheet 要写工作表的名字";
    case kind::option_empty:
      return f.part + " 是空的；生成二维码要有关键词和宝贝ID";
    case kind::option_control_character:
      return f.part + " 的第 " + std::to_string(f.count) + " 个字符是 " + character_words(f.code_point, language::chinese) +
             "，不能放进网址；请删掉它";
    // end of items/

    // output/ to batch/
    case kind::file_unwritable:
      return "无法写入 " + f.file + "：" + f.detail;
    // end of output/ to batch/

    // cli/
    // end of cli/
  }
  return std::string(findings::name(f.what));
}

}  // namespace wording
