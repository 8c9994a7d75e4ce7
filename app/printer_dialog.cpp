#include "app/printer_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QVBoxLayout>

#include "app/wording.h"
#include "output/error.h"
#include "output/physical_size.h"
#include "print/calibration_page.h"
#include "print/sheet_template.h"

namespace {

constexpr int 分辨率[] = {0, 203, 300, 600};

QString 模板名(const output::sheet_template& t) {
  const auto 毫米 = [](double mm) { return QString::fromStdString(output::mm_text(mm)); };
  if (t.roll) return QStringLiteral("卷装标签 %1×%2 毫米").arg(毫米(t.label_width), 毫米(t.label_height));
  return QStringLiteral("A4，%1 张 %2×%3 毫米").arg(t.labels_per_page()).arg(毫米(t.label_width), 毫米(t.label_height));
}

}  // namespace

打印机对话框::打印机对话框(QWidget* 父, const QString& 模板) : QDialog(父) {
  setWindowTitle(QStringLiteral("打印机校准"));
  for (const output::sheet_template& t : output::builtin_sheets())
    模板框.addItem(模板名(t), QString::fromStdString(t.name));
  if (const int i = 模板框.findData(模板); i >= 0) 模板框.setCurrentIndex(i);
  分辨率框.addItems({QStringLiteral("不知道（按矢量打印）"), QStringLiteral("203 DPI（8 点/毫米）"),
                     QStringLiteral("300 DPI（12 点/毫米）"), QStringLiteral("600 DPI")});
  分辨率框.setToolTip(
      QStringLiteral("热敏标签打印机多为 203 或 300 DPI；给出后每个模块都是整数个打印点，二维码更清楚"));
  for (QDoubleSpinBox* 框 : {&偏移X框, &偏移Y框}) {
    框->setRange(-20, 20);
    框->setDecimals(1);
    框->setSingleStep(0.1);
    框->setSuffix(QStringLiteral(" 毫米"));
  }
  偏移X框.setToolTip(QStringLiteral("打印出来偏左时填正数，偏右时填负数"));
  偏移Y框.setToolTip(QStringLiteral("打印出来偏上时填正数，偏下时填负数"));
  缩放框.setRange(0.9, 1.1);
  缩放框.setDecimals(3);
  缩放框.setSingleStep(0.001);
  缩放框.setToolTip(QStringLiteral("量校准页上的 50 毫米正方形：量得 49.5 毫米就填 50÷49.5 ≈ 1.010"));
  校准页按钮.setText(QStringLiteral("生成校准页…"));
  校准页按钮.setToolTip(QStringLiteral("毫米标尺、50 毫米正方形和各标签的角，按上面的校正打印后量一量"));
  说明.setText(QStringLiteral("按标签纸分别保存，批量生成标签页时使用。"));
  说明.setWordWrap(true);
  按钮组.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  按钮组.button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
  按钮组.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));

  auto* 表 = new QFormLayout;
  表->addRow(QStringLiteral("标签纸："), &模板框);
  表->addRow(QStringLiteral("打印机分辨率："), &分辨率框);
  表->addRow(QStringLiteral("向右偏移："), &偏移X框);
  表->addRow(QStringLiteral("向下偏移："), &偏移Y框);
  表->addRow(QStringLiteral("缩放："), &缩放框);
  auto* 布局 = new QVBoxLayout(this);
  布局->addLayout(表);
  布局->addWidget(&校准页按钮, 0, Qt::AlignLeft);
  布局->addWidget(&说明);
  布局->addWidget(&按钮组);

  显示中的模板_ = this->模板();
  填入(窗口设置().校准(显示中的模板_));
  // Each template keeps its own values: switching shows the other's, and
  // what was typed for the last one is kept when the dialog is accepted.
  QObject::connect(&模板框, &QComboBox::currentIndexChanged, this, [this] {
    存当前();
    显示中的模板_ = this->模板();
    填入(窗口设置().校准(显示中的模板_));
  });
  QObject::connect(&按钮组, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QObject::connect(&按钮组, &QDialogButtonBox::rejected, this, &QDialog::reject);
  QObject::connect(&校准页按钮, &QPushButton::clicked, this, [this] {
    const QString 文件 = QFileDialog::getSaveFileName(this, QStringLiteral("保存校准页"),
                                                      QStringLiteral("校准页-%1.pdf").arg(this->模板()),
                                                      QStringLiteral("PDF 文件 (*.pdf)"));
    if (文件.isEmpty()) return;
    if (const QString 错误 = 写校准页(文件); !错误.isEmpty())
      QMessageBox::warning(this, QStringLiteral("无法生成校准页"), 错误);
  });
}

打印机校准 打印机对话框::当前() const {
  打印机校准 c;
  c.dpi = 分辨率[std::clamp(分辨率框.currentIndex(), 0, 3)];
  c.偏移X = 偏移X框.value();
  c.偏移Y = 偏移Y框.value();
  c.缩放 = 缩放框.value();
  return c;
}

QString 打印机对话框::模板() const { return 模板框.currentData().toString(); }

void 打印机对话框::填入(const 打印机校准& c) {
  int i = 0;
  for (int j = 0; j < 4; ++j)
    if (分辨率[j] == c.dpi) i = j;
  分辨率框.setCurrentIndex(i);
  偏移X框.setValue(c.偏移X);
  偏移Y框.setValue(c.偏移Y);
  缩放框.setValue(c.缩放);
}

void 打印机对话框::存当前() {
  if (!显示中的模板_.isEmpty()) 窗口设置().存(显示中的模板_, 当前());
}

QString 打印机对话框::写校准页(const QString& 文件) const {
  const std::optional<output::sheet_template> t = output::builtin_sheet(模板().toStdString());
  if (!t) return QStringLiteral("没有这种标签纸");
  const 打印机校准 c = 当前();
  output::label_sheet_settings s;
  s.sheet = *t;
  s.path = QFile::encodeName(文件).toStdString();
  s.offset_x = c.偏移X;
  s.offset_y = c.偏移Y;
  s.scale = c.缩放;
  try {
    output::write_calibration_page(s, c.dpi);
  } catch (const findings::failure& e) {
    return 失败原因(e);
  }
  return {};
}

void 打印机对话框::accept() {
  存当前();
  QDialog::accept();
}
