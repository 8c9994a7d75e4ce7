#include "app/settings_dialog.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "app/wording.h"

设置对话框::设置对话框(const 商店设置& 当前, QWidget* 父) : QDialog(父), 结果_(当前) {
  setWindowTitle(QStringLiteral("设置"));
  主机框.setObjectName(QStringLiteral("主机框"));
  协议框.addItems({QStringLiteral("http"), QStringLiteral("https")});
  转义框.setText(QStringLiteral("对关键词和宝贝ID做百分号转义（UTF-8）"));
  转义框.setToolTip(
      QStringLiteral("转义后，“#”“&”“+”“%”和空格不会改变地址。"
                     "不转义时按原样放入，可以借关键词加上自己的参数。"));

  说明.setText(
      QStringLiteral("可填域名、IPv4 地址或方括号中的 IPv6 地址，可带端口，也可以 http:// 或 https:// 开头，"
                     "例如 shop.example.com、https://shop.example.com:8443、[2001:db8::1]。"));
  说明.setWordWrap(true);
  错误说明.setWordWrap(true);
  错误说明.setStyleSheet(QStringLiteral("color: #b00000"));
  错误说明.hide();

  auto* const 表单 = new QFormLayout;
  表单->addRow(QStringLiteral("协议："), &协议框);
  表单->addRow(QStringLiteral("主机："), &主机框);
  表单->addRow(QString(), &说明);
  表单->addRow(QString(), &错误说明);
  表单->addRow(QString(), &转义框);

  按钮组.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults);
  connect(&按钮组, &QDialogButtonBox::accepted, this, &设置对话框::accept);
  connect(&按钮组, &QDialogButtonBox::rejected, this, &设置对话框::reject);
  connect(按钮组.button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
    填入(商店设置{});
    错误说明.hide();
  });
  // A new attempt clears the old complaint; a scheme typed with the host
  // shows in the list at once, as it is the one that will be used.
  connect(&主机框, &QLineEdit::textEdited, this, [this](const QString& 文本) {
    错误说明.hide();
    const 主机解析结果 解析 = 解析主机(到GBK(文本));
    if (解析.地址 && 解析.地址->方案已写明) 协议框.setCurrentIndex(解析.地址->方案 == 网址方案::https ? 1 : 0);
  });

  auto* const 布局 = new QVBoxLayout(this);
  布局->addLayout(表单);
  布局->addWidget(&按钮组);
  setMinimumWidth(460);
  填入(当前);
  主机框.setFocus();
  主机框.selectAll();
}

void 设置对话框::填入(const 商店设置& 设置) {
  主机框.setText(到界面文本(设置.地址.主机));
  协议框.setCurrentIndex(设置.地址.方案 == 网址方案::https ? 1 : 0);
  转义框.setChecked(设置.转义);
}

void 设置对话框::accept() {
  const 主机解析结果 解析 = 解析主机(到GBK(主机框.text()));
  if (!解析.地址) {
    错误说明.setText(中文({.what = 问题种类(解析.问题)}));
    错误说明.show();
    主机框.setFocus();
    主机框.selectAll();
    return;
  }
  商店设置 设置;
  设置.地址 = *解析.地址;
  // A scheme typed with the host wins over the list.
  if (!设置.地址.方案已写明) 设置.地址.方案 = 协议框.currentIndex() == 1 ? 网址方案::https : 网址方案::http;
  设置.地址.方案已写明 = false;
  设置.转义 = 转义框.isChecked();
  结果_ = 设置;
  QDialog::accept();
}
