#include "app/label_printer.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

#include "output/error.h"
#include "output/physical_size.h"
#include "print/print_module.h"

std::size_t 打印标签(QPrinter& 打印机, const output::printed_label& 标签) {
  const output::print_module& 模块 = output::print_module::get();
  // Whole printer dots, so no module edge is resampled.
  const int dpi = std::clamp(打印机.resolution(), 1, output::largest_dpi);
  const output::label_raster 图 = 模块.render(标签, dpi);
  const QImage 图像(图.pixels.data(), 图.width, 图.height, 图.stride, QImage::Format_ARGB32_Premultiplied);
  QPainter 画笔;
  if (!画笔.begin(&打印机)) throw output::error({.what = findings::kind::printer_not_started});
  // The painter's unit is the printer's dot, its origin the printable area's corner.
  const double 比例 = 打印机.resolution() / static_cast<double>(dpi);
  画笔.drawImage(QRectF(0, 0, 图.width * 比例, 图.height * 比例), 图像);
  if (!画笔.end()) throw output::error({.what = findings::kind::printer_refused_page});
  return 图.unknown_glyphs;
}
