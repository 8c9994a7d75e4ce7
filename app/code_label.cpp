#include "app/code_label.h"

#include <QByteArray>

#include "print/pdf_writer.h"
#include "output/physical_size.h"

std::vector<std::string> 标题行(const 所示二维码& 二维码, bool 带标题) {
  if (!带标题) return {};
  const QByteArray 关键词 = 二维码.关键词.toUtf8();
  const QByteArray 宝贝ID = 二维码.宝贝ID.toUtf8();
  return output::caption_lines(output::caption_choice::both, 关键词.toStdString(), 宝贝ID.toStdString());
}

output::image_options 标签选项(double 边长) {
  // The code's side: the output library adds the caption's room to the page.
  output::image_options 选项;
  选项.millimetres = true;
  选项.physical = true;
  选项.requested = {边长, 边长, true};
  选项.size = {output::pixels_from_mm(边长, 选项.dpi), output::pixels_from_mm(边长, 选项.dpi)};
  return 选项;
}

output::printed_label 标签(const 二维码类& 符号, double 边长, std::vector<std::string> 标题) {
  const output::image_options 选项 = 标签选项(边长);
  const output::label_frame 框 = output::lay_out_pdf_page(选项, 标题.size());
  output::printed_module_mm(框, 符号.矩阵().取宽度(), 选项.quiet_zone, 符号.取版本号(), "code",
                            output::mm_text(边长) + " mm");
  return output::make_printed_label(符号.矩阵(), 框, std::move(标题), 选项, true);
}
