#include "app/batch_job_setup.h"

#include <QFile>

#include "app/qt_text.h"
#include "output/error.h"
#include "output/csv_rows.h"
#include "output/module_text.h"

std::unique_ptr<output::batch_job> 创建批量任务(const 批量选择& 选择, const 商店设置& 商店, const QString& 级别) {
  const output::image_format 格式 =
      选择.格式 == 批量格式::svg ? output::image_format::svg : output::image_format::png;
  const 大小结果 大小 = 计算大小(选择.大小, 格式, nullptr);
  if (大小.状况 == 大小结果::状态::不可用) throw output::option_error(大小.说明.toStdString());
  output::batch_settings 设置;
  设置.host = output::utf8_text(商店.地址.主机);
  设置.level = 级别.toStdString();
  设置.format = 格式;
  设置.image = 大小.选项;
  设置.out_dir = QFile::encodeName(选择.文件夹).toStdString();
  return std::make_unique<output::batch_job>(
      std::move(设置), std::make_unique<output::csv_rows>(QFile::encodeName(选择.清单).toStdString()));
}
