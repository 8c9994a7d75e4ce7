#include "app/code_label.h"

#include <QByteArray>

#include "output/error.h"
#include "print/pdf_writer.h"
#include "output/physical_size.h"

namespace {

// The code's side on a page of w x h mm; 0 where no code fits.
double 码边长(double w, double h, std::size_t 行数, std::int32_t 静区) {
  try {
    return output::lay_out_label({0, 0, w, h}, 行数, 静区, true).code.width;
  } catch (const output::option_error&) {
    return 0;
  }
}

// The least x in [下, 上] for which 够(x) holds, to well below a printer's dot.
template <typename F>
double 最小满足(double 下, double 上, F 够) {
  for (int i = 0; i < 60; ++i) {
    const double 中 = (下 + 上) / 2;
    (够(中) ? 上 : 下) = 中;
  }
  return 上;
}

}  // namespace

std::vector<std::string> 标题行(const 所示二维码& 二维码, bool 带标题) {
  if (!带标题) return {};
  const QByteArray 关键词 = 二维码.关键词.toUtf8();
  const QByteArray 宝贝ID = 二维码.宝贝ID.toUtf8();
  return output::caption_lines(output::caption_choice::both, 关键词.toStdString(), 宝贝ID.toStdString());
}

output::mm_box 标签页面(double 边长, std::size_t 行数, std::int32_t 静区) {
  if (行数 == 0) return {0, 0, 边长, 边长};
  // The caption goes under the code, so the width holds the code and its
  // padding, and the height adds the caption's lines. The layout's padding
  // and font follow the page's size, so both are found by search: the code
  // grows with either side.
  const double 高 = 边长 * 10 + 100;
  const double 宽 = 最小满足(边长, 边长 + 10, [&](double w) { return 码边长(w, 高, 行数, 静区) >= 边长; });
  const double 页高 = 最小满足(宽, 高, [&](double h) { return 码边长(宽, h, 行数, 静区) >= 边长; });
  return {0, 0, 宽, 页高};
}

output::image_options 标签选项(double 边长, std::size_t 行数) {
  const output::mm_box 页面 = 标签页面(边长, 行数);
  output::image_options 选项;
  选项.millimetres = true;
  选项.physical = true;
  选项.requested = {页面.width, 页面.height, true};
  选项.size = {output::pixels_from_mm(页面.width, 选项.dpi), output::pixels_from_mm(页面.height, 选项.dpi)};
  return 选项;
}

output::printed_label 标签(const 二维码类& 符号, double 边长, std::vector<std::string> 标题) {
  const output::image_options 选项 = 标签选项(边长, 标题.size());
  const output::label_frame 框 = output::lay_out_pdf_page(选项, 标题.size());
  output::printed_module_mm(框, 符号.矩阵().取宽度(), 选项.quiet_zone, 符号.取版本号(),
                            "a code of " + output::mm_text(边长) + " mm");
  return output::make_printed_label(符号.矩阵(), 框, std::move(标题), 选项, true);
}
