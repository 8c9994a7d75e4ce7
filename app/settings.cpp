#include "app/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include "app/qt_text.h"
#include "output/physical_size.h"

namespace {

// The keys as they are on disk; stored settings keep working only while
// these stay as they are.
const QString 主机键 = QStringLiteral("shop/host");
const QString 安全键 = QStringLiteral("shop/https");
const QString 转义键 = QStringLiteral("request/escape");

QString 键(窗口设置::项 哪项) {
  using 项 = 窗口设置::项;
  switch (哪项) {
    case 项::保存格式: return QStringLiteral("save/format");
    case 项::保存文件夹: return QStringLiteral("save/folder");
    case 项::保存标题: return QStringLiteral("save/caption");
    case 项::打印边长: return QStringLiteral("print/size");
    case 项::打印标题: return QStringLiteral("print/caption");
    case 项::批量格式: return QStringLiteral("batch/format");
    case 项::批量模板: return QStringLiteral("batch/template");
    case 项::批量标题: return QStringLiteral("batch/caption");
    case 项::批量裁切线: return QStringLiteral("batch/cutmarks");
    case 项::批量编码: return QStringLiteral("batch/encoding");
    case 项::清单文件夹: return QStringLiteral("batch/listfolder");
  }
  return {};
}

// "save/size", "batch/unit", ...
QString 键(const QString& 组, 窗口设置::大小项 哪项) {
  using 大小项 = 窗口设置::大小项;
  const char* 名 = 哪项 == 大小项::边长 ? "size" : 哪项 == 大小项::单位 ? "unit" : "dpi";
  return 组 + u'/' + QLatin1String(名);
}

// Each list's own: "lists/<its path, percent-encoded>/sheet".
QString 键(const QString& 清单, 窗口设置::清单项 哪项) {
  using 清单项 = 窗口设置::清单项;
  const char* 名 = 哪项 == 清单项::工作表 ? "sheet" : 哪项 == 清单项::指定列 ? "columns" : "separator";
  return QStringLiteral("lists/") + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(清单).absoluteFilePath())) +
         u'/' + QLatin1String(名);
}

}  // namespace

void 设置程序身份() {
  QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
  QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
}

QVariant 窗口设置::值(项 哪项, const QVariant& 默认) const { return 存储_.value(键(哪项), 默认); }

void 窗口设置::存(项 哪项, const QVariant& 值) { 存储_.setValue(键(哪项), 值); }

QVariant 窗口设置::值(const QString& 组, 大小项 哪项) const { return 存储_.value(键(组, 哪项)); }

void 窗口设置::存(const QString& 组, 大小项 哪项, const QVariant& 值) { 存储_.setValue(键(组, 哪项), 值); }

bool 窗口设置::有(const QString& 清单, 清单项 哪项) const { return 存储_.contains(键(清单, 哪项)); }

QVariant 窗口设置::值(const QString& 清单, 清单项 哪项) const { return 存储_.value(键(清单, 哪项)); }

void 窗口设置::存(const QString& 清单, 清单项 哪项, const QVariant& 值) { 存储_.setValue(键(清单, 哪项), 值); }

商店设置 窗口设置::商店() const {
  商店设置 设置;
  设置.转义 = 存储_.value(转义键, false).toBool();
  设置.地址.方案 = 存储_.value(安全键, false).toBool() ? 网址方案::https : 网址方案::http;
  if (存储_.contains(主机键)) {
    const 主机解析结果 结果 = 解析主机(到GBK(存储_.value(主机键).toString()));
    if (结果.地址) {
      const 网址方案 方案 = 结果.地址->方案已写明 ? 结果.地址->方案 : 设置.地址.方案;
      设置.地址 = *结果.地址;
      设置.地址.方案 = 方案;
    }
  }
  设置.地址.方案已写明 = false;
  return 设置;
}

void 窗口设置::存(const 商店设置& 设置) {
  存储_.setValue(主机键, 到界面文本(设置.地址.主机));
  存储_.setValue(安全键, 设置.地址.方案 == 网址方案::https);
  存储_.setValue(转义键, 设置.转义);
}

打印机校准 窗口设置::校准(const QString& 模板) const {
  const QString 组 = QStringLiteral("printer/") + 模板 + QStringLiteral("/");
  打印机校准 c;
  const int dpi = 存储_.value(组 + QStringLiteral("dpi"), 0).toInt();
  if (dpi >= 0 && dpi <= output::largest_dpi) c.dpi = dpi;
  const auto 数 = [&](const char* 名, double 默认, double 最小, double 最大) {
    bool 好 = false;
    const double v = 存储_.value(组 + QLatin1String(名), 默认).toDouble(&好);
    return 好 && v >= 最小 && v <= 最大 ? v : 默认;
  };
  c.偏移X = 数("dx", 0, -20, 20);
  c.偏移Y = 数("dy", 0, -20, 20);
  c.缩放 = 数("scale", 1, 0.9, 1.1);
  return c;
}

void 窗口设置::存(const QString& 模板, const 打印机校准& c) {
  const QString 组 = QStringLiteral("printer/") + 模板 + QStringLiteral("/");
  存储_.setValue(组 + QStringLiteral("dpi"), c.dpi);
  存储_.setValue(组 + QStringLiteral("dx"), c.偏移X);
  存储_.setValue(组 + QStringLiteral("dy"), c.偏移Y);
  存储_.setValue(组 + QStringLiteral("scale"), c.缩放);
}
