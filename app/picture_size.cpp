#include "app/picture_size.h"

#include <cmath>
#include <utility>

#include "app/code_label.h"
#include "print/label_layout.h"
#include "print/pdf_writer.h"
#include "output/placed_symbol.h"

namespace {

// A PDF page larger than this is no label any more.
constexpr double 最大页边 = 1000;

QString 毫米(double mm) { return QString::fromStdString(output::mm_text(mm, 1)); }

QString 模块说明(double 模块) { return QString::fromStdString(output::mm_text(模块, 2)); }

// The module's size at the end of the line, and a second line when it is
// too small for phones at hand distance.
大小结果 带模块(大小结果 结果, const QString& 说明, double 模块) {
  结果.说明 = 说明 + QStringLiteral("，每个模块 %1 毫米。").arg(模块说明(模块));
  if (模块 < output::smallest_module_mm) {
    结果.状况 = 大小结果::状态::提醒;
    结果.说明 += QStringLiteral("\n模块小于 %1 毫米，手机可能难以扫描。").arg(output::smallest_module_mm);
  }
  return 结果;
}

// A PDF is millimetres: the code's side, and the page the caption needs.
大小结果 PDF大小(const 图片大小& 大小, const 二维码类* 符号, std::size_t 标题行数) {
  大小结果 结果;
  const double 边长 = 大小.单位 == 大小单位::毫米 ? 大小.边长 : output::mm_from_pixels(std::round(大小.边长), 大小.dpi);
  const output::mm_box 页面 = output::code_page(边长, 标题行数);
  if (!(边长 > 0) || 页面.height > 最大页边) {
    结果.状况 = 大小结果::状态::不可用;
    结果.说明 = QStringLiteral("PDF 的页面最大 %1 毫米。").arg(最大页边);
    return 结果;
  }
  结果.选项 = 标签选项(边长);
  QString 说明 = QStringLiteral("二维码 %1×%1 毫米（连同四周空白）").arg(毫米(边长));
  if (标题行数 > 0) 说明 += QStringLiteral("，页面 %1×%2 毫米").arg(毫米(页面.width), 毫米(页面.height));
  if (符号 == nullptr) {
    结果.说明 = 说明 + QStringLiteral("。");
    return 结果;
  }
  const std::int32_t 模块数 = 符号->矩阵().取宽度() + 2 * 结果.选项.quiet_zone;
  const double 模块 = 边长 / 模块数;
  if (模块 < output::smallest_printed_module_mm) {
    结果.状况 = 大小结果::状态::不可用;
    结果.说明 = QStringLiteral(
                    "太小：每个模块只有 %1 毫米，打印至少要 %2 毫米。\n"
                    "这个二维码（版本 %3）连同四周的空白有 %4 个模块宽，至少要 %5 毫米。")
                    .arg(模块说明(模块), 模块说明(output::smallest_printed_module_mm))
                    .arg(符号->取版本号())
                    .arg(模块数)
                    .arg(毫米(std::ceil(模块数 * output::smallest_printed_module_mm * 10) / 10));
    return 结果;
  }
  return 带模块(std::move(结果), 说明, 模块);
}

}  // namespace

大小结果 计算大小(const 图片大小& 大小, output::image_format 格式, const 二维码类* 符号, std::size_t 标题行数) {
  if (格式 == output::image_format::pdf) return PDF大小(大小, 符号, 标题行数);
  大小结果 结果;
  const bool 位图 = 格式 == output::image_format::bmp;
  const bool 毫米制 = 大小.单位 == 大小单位::毫米 && !位图;
  const int dpi = 位图 ? output::default_dpi : 大小.dpi;
  const double 像素数 = 毫米制 ? output::whole_pixels(大小.边长, dpi) : std::round(大小.边长);
  const auto 不可用 = [&](const QString& 说明) {
    结果.状况 = 大小结果::状态::不可用;
    结果.说明 = 说明;
    return 结果;
  };
  if (!(像素数 >= 1) || 像素数 > output::largest_size)
    return 不可用(毫米制 ? QStringLiteral("图片须在 1 到 %1 像素之间，%2 dpi 时这是 %3 像素。")
                               .arg(output::largest_size)
                               .arg(dpi)
                               .arg(像素数)
                         : QStringLiteral("图片须在 1 到 %1 像素之间。").arg(output::largest_size));
  const auto 边 = static_cast<std::int32_t>(像素数);

  output::image_options& 选项 = 结果.选项;
  选项.size = {边, 边};
  选项.dpi = dpi;
  选项.millimetres = 毫米制;
  if (毫米制) 选项.requested = {大小.边长, 大小.边长, true};
  选项.physical = !位图 && (毫米制 || dpi != output::default_dpi);

  QString 说明 = QStringLiteral("%1×%1 像素").arg(边);
  if (符号 == nullptr) {
    if (选项.physical)
      说明 += QStringLiteral("，打印 %1×%1 毫米（%2 dpi）").arg(毫米(output::mm_from_pixels(边, dpi))).arg(dpi);
    结果.说明 = 说明 + QStringLiteral("。");
    return 结果;
  }
  const output::placed_symbol 图(符号->矩阵(), 边, 边, 选项.quiet_zone);
  if (!图.fits()) {
    const std::int32_t 最小 = 图.smallest_fit();
    QString 说明 = QStringLiteral("太小：至少要 %1×%1 像素").arg(最小);
    if (毫米制) 说明 += QStringLiteral("（%1 dpi 时 %2 毫米）").arg(dpi).arg(毫米(output::mm_from_pixels(最小, dpi)));
    return 不可用(
        说明 +
        QStringLiteral("。\n这个二维码（版本 %1）连同四周的空白有 %2 个模块宽。").arg(符号->取版本号()).arg(最小));
  }

  if (!选项.physical) {
    结果.说明 = 说明 + QStringLiteral("，每个模块 %1 像素。").arg(图.scale());
    return 结果;
  }
  说明 += QStringLiteral("，打印 %1×%1 毫米（%2 dpi）").arg(毫米(output::mm_from_pixels(边, dpi))).arg(dpi);
  return 带模块(std::move(结果), 说明, output::mm_from_pixels(图.scale(), dpi));
}

图片大小 读取图片大小(const 窗口设置& 设置, const QString& 组) {
  using 大小项 = 窗口设置::大小项;
  图片大小 大小;
  大小.单位 = 设置.值(组, 大小项::单位).toString() == QStringLiteral("mm") ? 大小单位::毫米 : 大小单位::像素;
  bool 可读 = false;
  const double 边长 = 设置.值(组, 大小项::边长).toDouble(&可读);
  if (可读 && 边长 > 0 && 边长 <= output::largest_size) 大小.边长 = 边长;
  const int dpi = 设置.值(组, 大小项::dpi).toInt(&可读);
  if (可读 && dpi >= 1 && dpi <= output::largest_dpi) 大小.dpi = dpi;
  if (大小.单位 == 大小单位::像素) 大小.边长 = std::round(大小.边长);
  return 大小;
}

void 保存图片大小(窗口设置& 设置, const QString& 组, const 图片大小& 大小) {
  using 大小项 = 窗口设置::大小项;
  设置.存(组, 大小项::边长, 大小.边长);
  设置.存(组, 大小项::单位, 大小.单位 == 大小单位::毫米 ? QStringLiteral("mm") : QStringLiteral("px"));
  设置.存(组, 大小项::dpi, 大小.dpi);
}
