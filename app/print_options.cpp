#include "app/print_options.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrintDialog>
#include <QTabWidget>

#include "app/code_label.h"
#include "app/size_editor.h"

打印选项页::打印选项页(const 所示二维码& 二维码, double 边长, bool 带标题, QWidget* 父) : QWidget(父), 二维码_(二维码) {
  setWindowTitle(QStringLiteral("标签"));
  边长框.setObjectName(QStringLiteral("边长框"));
  边长框.setRange(5, 500);
  边长框.setDecimals(1);
  边长框.setSuffix(QStringLiteral(" 毫米"));
  边长框.setToolTip(QStringLiteral("二维码连同四周空白的边长"));
  边长框.setValue(边长);
  标题框.setText(QStringLiteral("二维码下写上关键词和宝贝ID"));
  标题框.setChecked(带标题);
  说明.setWordWrap(true);

  auto* const 表单 = new QFormLayout(this);
  表单->addRow(QStringLiteral("二维码边长："), &边长框);
  表单->addRow(QString(), &标题框);
  表单->addRow(QString(), &说明);

  connect(&边长框, &QDoubleSpinBox::valueChanged, this, [this] { 刷新(); });
  connect(&标题框, &QCheckBox::toggled, this, [this] { 刷新(); });
  刷新();
}

大小结果 打印选项页::结果() const {
  return 计算大小({边长(), 大小单位::毫米, output::default_dpi}, output::image_format::pdf, &二维码_.符号,
                  标题行(二维码_, 带标题()).size());
}

void 打印选项页::刷新() { 显示大小(说明, 结果(), QStringLiteral("印在纸张可打印区域的左上角。")); }

void 展开标签选项(QPrintDialog& 对话框, 打印选项页& 选项页) {
  // The expanding button is the one button of the dialog's row in the
  // reset role; Qt offers no call for it.
  for (QDialogButtonBox* const 按钮行 : 对话框.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* const 按钮 : 按钮行->buttons())
      if (按钮行->buttonRole(按钮) == QDialogButtonBox::ResetRole) 按钮->click();
  for (QTabWidget* const 标签页 : 对话框.findChildren<QTabWidget*>())
    if (标签页->indexOf(&选项页) >= 0) 标签页->setCurrentWidget(&选项页);
}
