#include "app/settings.h"

#include <QCoreApplication>

#include "app/qt_text.h"

namespace {
const QString 主机键 = QStringLiteral("shop/host");
const QString 安全键 = QStringLiteral("shop/https");
const QString 转义键 = QStringLiteral("request/escape");
}  // namespace

void 设置程序身份() {
  QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
  QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
}

商店设置 读取商店设置(const QSettings& 存储) {
  商店设置 设置;
  设置.转义 = 存储.value(转义键, false).toBool();
  设置.地址.方案 = 存储.value(安全键, false).toBool() ? 网址方案::https : 网址方案::http;
  if (存储.contains(主机键)) {
    const 主机解析结果 结果 = 解析主机(到GBK(存储.value(主机键).toString()));
    if (结果.地址) {
      const 网址方案 方案 = 结果.地址->方案已写明 ? 结果.地址->方案 : 设置.地址.方案;
      设置.地址 = *结果.地址;
      设置.地址.方案 = 方案;
    }
  }
  设置.地址.方案已写明 = false;
  return 设置;
}

void 保存商店设置(QSettings& 存储, const 商店设置& 设置) {
  存储.setValue(主机键, 到界面文本(设置.地址.主机));
  存储.setValue(安全键, 设置.地址.方案 == 网址方案::https);
  存储.setValue(转义键, 设置.转义);
}
