#include "app/batch_job_setup.h"

#include <stdexcept>

#include <QFile>

#include "output/atomic_file.h"
#include "output/error.h"
#include "batch/item_rows.h"
#include "print/sheet_template.h"

std::unique_ptr<output::batch_job> 创建批量任务(const 批量选择& 选择, const 商店设置& 商店, const QString& 级别) {
  output::batch_settings 设置;
  设置.host = 商店.地址;
  设置.escape = 商店.转义 || 选择.本批转义;
  设置.level = 级别.toStdString();
  设置.out_dir = QFile::encodeName(选择.文件夹).toStdString();
  if (选择.格式 == 批量格式::标签页) {
    const std::optional<output::sheet_template> 模板 = output::builtin_sheet(选择.模板);
    if (!模板) throw output::option_error({.what = findings::kind::sheet_unknown, .text = 选择.模板});
    output::label_sheet_settings 标签页;
    标签页.sheet = *模板;
    标签页.cut_marks = 选择.裁切线;
    // The printer set up for this stock ("打印机校准…").
    const 打印机校准 校准 = 窗口设置().校准(QString::fromStdString(模板->name));
    标签页.offset_x = 校准.偏移X;
    标签页.offset_y = 校准.偏移Y;
    标签页.scale = 校准.缩放;
    设置.image.printer_dpi = 校准.dpi;
    标签页.path = QFile::encodeName(标签页文件(选择)).toStdString();
    设置.sheet = std::move(标签页);
    设置.caption = 选择.标题;
    设置.format = output::image_format::pdf;
    // The sheet is written beside the folder's other files; it must be there.
    output::prepare_folder(设置.out_dir);
  } else {
    设置.format = 选择.格式 == 批量格式::svg ? output::image_format::svg : output::image_format::png;
    const 大小结果 大小 = 计算大小(选择.大小, 设置.format, nullptr);
    // The size box's own words, already the window's.
    if (大小.状况 == 大小结果::状态::不可用) throw std::runtime_error(大小.说明.toStdString());
    设置.image = 大小.选项;
  }
  items::read_options 读法;
  读法.encoding = 选择.编码;
  读法.columns = 选择.指定列.toStdString();
  读法.sheet = 选择.工作表.toStdString();
  const std::string 清单 = QFile::encodeName(选择.清单).toStdString();
  return std::make_unique<output::batch_job>(std::move(设置), std::make_unique<output::item_rows>(清单, 读法));
}
