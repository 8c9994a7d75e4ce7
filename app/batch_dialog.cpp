#include "app/batch_dialog.h"

#include <QDir>
#include <QFile>
#include <QSignalBlocker>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/wording.h"
#include "app/qt_text.h"
#include "items/separator.h"
#include "output/error.h"
#include "print/sheet_template.h"
#include "address/request.h"

namespace {

using 项 = 窗口设置::项;
using 清单项 = 窗口设置::清单项;
const QString 大小组 = QStringLiteral("batch");

// The caption choices in the order of their list, and their stored names.
constexpr output::caption_choice 标题选项[] = {output::caption_choice::both, output::caption_choice::keyword,
                                               output::caption_choice::gid, output::caption_choice::none};
constexpr const char* 标题名[] = {"both", "keyword", "gid", "none"};

output::image_format 图像格式(批量格式 格式) {
  return 格式 == 批量格式::svg ? output::image_format::svg : output::image_format::png;
}

QString 格式值(批量格式 格式) {
  switch (格式) {
    case 批量格式::png: return QStringLiteral("png");
    case 批量格式::svg: return QStringLiteral("svg");
    case 批量格式::标签页: return QStringLiteral("sheet");
  }
  return {};
}

// "A4，24 张 70×37 毫米"
QString 模板说明(const output::sheet_template& 模板) {
  const auto 毫米 = [](double mm) { return QString::fromStdString(output::mm_text(mm)); };
  if (模板.roll)
    return QStringLiteral("卷装标签 %1×%2 毫米（间隙 %3 毫米，一页一张）")
        .arg(毫米(模板.label_width), 毫米(模板.label_height), 毫米(模板.roll_gap));
  return QStringLiteral("A4，%1 张 %2×%3 毫米（%4 列 %5 行）")
      .arg(模板.labels_per_page())
      .arg(毫米(模板.label_width), 毫米(模板.label_height))
      .arg(模板.columns)
      .arg(模板.rows);
}

QString 格式名(items::list_format 格式) {
  switch (格式) {
    case items::list_format::csv: return QStringLiteral("CSV 文件");
    case items::list_format::xlsx: return QStringLiteral("Excel 工作簿");
    case items::list_format::xls: return QStringLiteral("Excel 97-2003 工作簿");
    case items::list_format::ods: return QStringLiteral("OpenDocument 表格");
  }
  return {};
}

}  // namespace

批量选择 读取批量选择(const 窗口设置& 设置) {
  批量选择 选择;
  for (const 批量格式 格式 : {批量格式::png, 批量格式::svg, 批量格式::标签页})
    if (设置.值(项::批量格式).toString() == 格式值(格式)) 选择.格式 = 格式;
  const std::string 模板 = 设置.值(项::批量模板).toString().toStdString();
  if (output::builtin_sheet(模板)) 选择.模板 = 模板;
  for (std::size_t i = 0; i < std::size(标题名); ++i)
    if (设置.值(项::批量标题).toString() == QLatin1String(标题名[i])) 选择.标题 = 标题选项[i];
  选择.裁切线 = 设置.值(项::批量裁切线, false).toBool();
  const QString 编码 = 设置.值(项::批量编码).toString();
  选择.编码 = 编码 == QStringLiteral("utf-8")     ? items::encoding_choice::utf8
              : 编码 == QStringLiteral("gb18030") ? items::encoding_choice::gb18030
                                                  : items::encoding_choice::automatic;
  选择.大小 = 读取图片大小(设置, 大小组);
  return 选择;
}

void 保存批量选择(窗口设置& 设置, const 批量选择& 选择) {
  设置.存(项::批量格式, 格式值(选择.格式));
  设置.存(项::批量模板, QString::fromStdString(选择.模板));
  for (std::size_t i = 0; i < std::size(标题名); ++i)
    if (选择.标题 == 标题选项[i]) 设置.存(项::批量标题, QLatin1String(标题名[i]));
  设置.存(项::批量裁切线, 选择.裁切线);
  设置.存(项::批量编码, 选择.编码 == items::encoding_choice::utf8      ? QStringLiteral("utf-8")
                        : 选择.编码 == items::encoding_choice::gb18030 ? QStringLiteral("gb18030")
                                                                       : QStringLiteral("auto"));
  if (!选择.清单.isEmpty()) {
    设置.存(项::清单文件夹, QFileInfo(选择.清单).absolutePath());
    设置.存(选择.清单, 清单项::工作表, 选择.工作表);
    设置.存(选择.清单, 清单项::指定列, 选择.指定列);
    设置.存(选择.清单, 清单项::分隔符, QString(QChar::fromLatin1(选择.分隔符)));
  }
  保存图片大小(设置, 大小组, 选择.大小);
}

std::optional<清单读法> 读取清单读法(const 窗口设置& 设置, const QString& 清单) {
  if (!设置.有(清单, 清单项::指定列)) return std::nullopt;
  清单读法 读法{设置.值(清单, 清单项::工作表).toString(), 设置.值(清单, 清单项::指定列).toString()};
  const QString 分隔符 = 设置.值(清单, 清单项::分隔符).toString();
  for (const char 可选 : items::separators)
    if (分隔符 == QString(QChar::fromLatin1(可选))) 读法.分隔符 = 可选;
  return 读法;
}

QString 标签页文件(const 批量选择& 选择) {
  return QDir(选择.文件夹).filePath(QFileInfo(选择.清单).completeBaseName() + QStringLiteral("-标签.pdf"));
}

QString 建议输出文件夹(const QString& 清单) {
  const QFileInfo 文件(清单);
  return 文件.absoluteDir().filePath(文件.completeBaseName() + QStringLiteral("-二维码"));
}

批量对话框::批量对话框(const 批量选择& 初始, const 商店设置& 商店, const QString& 级别, QWidget* 父)
    : QDialog(父), 大小框(初始.大小) {
  setWindowTitle(QStringLiteral("批量生成"));

  清单框.setObjectName(QStringLiteral("清单框"));
  清单框.setPlaceholderText(QStringLiteral("CSV、Excel（.xlsx、.xls）或 .ods 文件，每行一个宝贝"));
  选清单按钮.setText(QStringLiteral("选择…"));
  编码框.addItems({QStringLiteral("自动识别"), QStringLiteral("UTF-8"), QStringLiteral("GB18030（GBK）")});
  编码框.setToolTip(QStringLiteral("只用于 CSV：自动识别时，不是 UTF-8 的文件按 GB18030 读"));
  编码框.setCurrentIndex(初始.编码 == items::encoding_choice::utf8      ? 1
                         : 初始.编码 == items::encoding_choice::gb18030 ? 2
                                                                        : 0);
  分隔符框.addItem(QStringLiteral("自动识别"), 0);
  分隔符框.addItem(QStringLiteral("逗号"), int{','});
  分隔符框.addItem(QStringLiteral("制表符"), int{'\t'});
  分隔符框.addItem(QStringLiteral("分号"), int{';'});
  分隔符框.setToolTip(QStringLiteral("只用于文本清单：字段之间用什么分隔；自动识别时看前几行"));
  选分隔符(初始.分隔符);
  工作表框.setToolTip(QStringLiteral("只用于 Excel 工作簿：读哪一个工作表"));
  列出工作表(QString(), 初始.工作表);
  指定列框.setPlaceholderText(QStringLiteral("按表头识别；也可指定，例如 keyword=B,gid=D"));
  指定列框.setToolTip(
      QStringLiteral("关键词 keyword、宝贝ID gid、容错等级 level、标题 caption，"
                     "等号后是列字母或表头名"));
  指定列框.setText(初始.指定列);

  概况说明.setWordWrap(true);
  列说明.setWordWrap(true);
  开头表.setColumnCount(5);
  开头表.setHorizontalHeaderLabels({QStringLiteral("行"), QStringLiteral("关键词"), QStringLiteral("宝贝ID"),
                                    QStringLiteral("容错等级"), QStringLiteral("问题")});
  开头表.verticalHeader()->hide();
  开头表.horizontalHeader()->setStretchLastSection(true);
  开头表.setEditTriggers(QAbstractItemView::NoEditTriggers);
  开头表.setSelectionMode(QAbstractItemView::NoSelection);
  // At least three rows; the dialog's spare height goes to the preview, and
  // a smaller screen or a larger font takes it from there, never from the
  // rows below it.
  开头表.setMinimumHeight(开头表.horizontalHeader()->sizeHint().height() +
                          3 * 开头表.verticalHeader()->defaultSectionSize() + 4);
  开头表.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

  格式框.addItems({QStringLiteral("PNG 图片（每个宝贝一个文件）"), QStringLiteral("SVG 矢量图（每个宝贝一个文件）"),
                   QStringLiteral("PDF 标签页（所有宝贝排在一个 PDF 里）")});
  格式框.setCurrentIndex(static_cast<int>(初始.格式));
  for (const output::sheet_template& 模板 : output::builtin_sheets()) {
    模板框.addItem(模板说明(模板), QString::fromStdString(模板.name));
    if (模板.name == 初始.模板) 模板框.setCurrentIndex(模板框.count() - 1);
  }
  模板框.setToolTip(QStringLiteral("常见的 A4 不干胶标签纸；先打印一页在普通纸上对着标签纸看一看"));
  标题框.addItems({QStringLiteral("关键词和宝贝ID"), QStringLiteral("只有关键词"), QStringLiteral("只有宝贝ID"),
                   QStringLiteral("不写")});
  for (std::size_t i = 0; i < std::size(标题选项); ++i)
    if (标题选项[i] == 初始.标题) 标题框.setCurrentIndex(static_cast<int>(i));
  标题框.setToolTip(QStringLiteral("写在每个二维码旁边或下面；清单中有“标题”列时用它代替关键词"));
  裁切线框.setText(QStringLiteral("裁切线"));
  裁切线框.setToolTip(QStringLiteral("在页边画出每张标签的边，用普通纸打印后裁开时用"));
  裁切线框.setChecked(初始.裁切线);
  文件夹框.setObjectName(QStringLiteral("文件夹框"));
  文件夹框.setText(初始.文件夹);
  选文件夹按钮.setText(QStringLiteral("选择…"));

  const QString 前缀 = 到界面文本(搜索前缀(商店.地址));
  地址说明.setText(
      QStringLiteral("地址：%1关键词&gid=宝贝ID，%2（在“设置…”中更改）。\n清单中没有容错等级的行用 %3 级。")
          .arg(前缀,
               商店.转义 ? QStringLiteral("关键词和宝贝ID做百分号转义") : QStringLiteral("关键词和宝贝ID按原样放入"),
               级别));
  地址说明.setWordWrap(true);
  地址说明.setTextInteractionFlags(Qt::TextSelectableByMouse);
  设置已转义_ = 商店.转义;
  // Two lines of its own, not wrapped: the dialog's height is taken before
  // a wrapped label knows how many lines it needs.
  改地址说明.setStyleSheet(QStringLiteral("color: #8a5a00"));
  本批转义按钮.setText(QStringLiteral("对这批开启转义"));
  本批转义按钮.setToolTip(QStringLiteral("只对这一批做百分号转义，让关键词原样到达店铺；“设置…”里的选择不变"));
  改地址说明.hide();
  本批转义按钮.hide();
  错误说明.setWordWrap(true);
  错误说明.setStyleSheet(QStringLiteral("color: #b00000"));
  错误说明.hide();

  按钮组.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  按钮组.button(QDialogButtonBox::Ok)->setText(QStringLiteral("开始生成"));
  按钮组.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));

  const auto 带按钮 = [](QLineEdit& 框, QPushButton& 按钮) {
    auto* const 行 = new QHBoxLayout;
    行->addWidget(&框);
    行->addWidget(&按钮);
    return 行;
  };
  auto* const 表单 = 表单_ = new QFormLayout;
  表单->addRow(QStringLiteral("清单："), 带按钮(清单框, 选清单按钮));
  auto* const 读法行 = new QHBoxLayout;
  读法行->addWidget(&编码框, 1);
  读法行->addWidget(new QLabel(QStringLiteral("分隔符：")));
  读法行->addWidget(&分隔符框);
  读法行->addWidget(new QLabel(QStringLiteral("工作表：")));
  读法行->addWidget(&工作表框, 1);
  表单->addRow(QStringLiteral("编码："), 读法行);
  表单->addRow(QStringLiteral("指定列："), &指定列框);
  表单->addRow(QString(), &概况说明);
  表单->addRow(QString(), &列说明);
  表单->addRow(QString(), &开头表);
  表单->addRow(QString(), &改地址说明);
  auto* const 转义行 = new QHBoxLayout;
  转义行->addWidget(&本批转义按钮);
  转义行->addStretch(1);
  表单->addRow(QString(), 转义行);
  表单->addRow(QStringLiteral("格式："), &格式框);
  表单->addRow(QStringLiteral("大小："), &大小框);
  auto* const 标签行 = 标签行_ = new QHBoxLayout;
  标签行->addWidget(&模板框, 1);
  标签行->addWidget(new QLabel(QStringLiteral("文字：")));
  标签行->addWidget(&标题框);
  标签行->addWidget(&裁切线框);
  表单->addRow(QStringLiteral("标签纸："), 标签行);
  表单->addRow(QString(), &大小说明);
  表单->addRow(QStringLiteral("保存到："), 带按钮(文件夹框, 选文件夹按钮));
  表单->addRow(QString(), &地址说明);
  auto* const 布局 = new QVBoxLayout(this);
  布局->addLayout(表单);
  布局->addWidget(&错误说明);
  布局->addWidget(&按钮组);
  // A width of its own, not a minimum: a minimum set by hand would keep the
  // layout from keeping the dialog as large as its rows need.
  resize(std::max(620, sizeHint().width()), sizeHint().height());

  connect(&选清单按钮, &QPushButton::clicked, this, [this] { 选清单(); });
  connect(&选文件夹按钮, &QPushButton::clicked, this, [this] { 选文件夹(); });
  connect(&清单框, &QLineEdit::editingFinished, this, [this] { 查看(); });
  connect(&指定列框, &QLineEdit::editingFinished, this, [this] { 查看(); });
  connect(&工作表框, &QComboBox::currentIndexChanged, this, [this] { 查看(); });
  connect(&编码框, &QComboBox::currentIndexChanged, this, [this] { 查看(); });
  connect(&分隔符框, &QComboBox::currentIndexChanged, this, [this] { 查看(); });
  connect(&格式框, &QComboBox::currentIndexChanged, this, [this] { 刷新大小(); });
  connect(&模板框, &QComboBox::currentIndexChanged, this, [this] { 刷新大小(); });
  connect(&标题框, &QComboBox::currentIndexChanged, this, [this] { 刷新大小(); });
  connect(&大小框.单位框, &QComboBox::currentIndexChanged, this, [this] { 刷新大小(); });
  connect(&大小框.边长框, &QDoubleSpinBox::valueChanged, this, [this] { 刷新大小(); });
  connect(&大小框.分辨率框, &QSpinBox::valueChanged, this, [this] { 刷新大小(); });
  connect(&文件夹框, &QLineEdit::textEdited, this, [this] { 自动文件夹_.clear(); });
  // The sheet's name follows the list and the folder.
  connect(&清单框, &QLineEdit::textChanged, this, [this] { 刷新大小(); });
  connect(&文件夹框, &QLineEdit::textChanged, this, [this] { 刷新大小(); });
  connect(&本批转义按钮, &QPushButton::clicked, this, [this] {
    本批转义_ = true;
    显示改地址();
  });
  connect(&按钮组, &QDialogButtonBox::accepted, this, &批量对话框::accept);
  connect(&按钮组, &QDialogButtonBox::rejected, this, &批量对话框::reject);

  清单框.setText(初始.清单);
  查看();
  刷新大小();
}

items::read_options 批量对话框::读法() const {
  items::read_options 读法;
  读法.encoding = 编码框.currentIndex() == 1   ? items::encoding_choice::utf8
                  : 编码框.currentIndex() == 2 ? items::encoding_choice::gb18030
                                               : items::encoding_choice::automatic;
  读法.columns = 指定列框.text().trimmed().toStdString();
  读法.separator = static_cast<char>(分隔符框.currentData().toInt());
  读法.sheet = 工作表框.currentData().toString().toStdString();
  return 读法;
}

批量选择 批量对话框::选择() const {
  批量选择 选择;
  选择.清单 = 清单框.text().trimmed();
  选择.编码 = 读法().encoding;
  选择.分隔符 = 读法().separator;
  选择.工作表 = 工作表框.currentData().toString();
  选择.指定列 = 指定列框.text().trimmed();
  选择.文件夹 = 文件夹框.text().trimmed();
  选择.格式 = static_cast<批量格式>(格式框.currentIndex());
  选择.大小 = 大小框.大小();
  选择.模板 = 模板框.currentData().toString().toStdString();
  选择.标题 = 标题选项[std::max(标题框.currentIndex(), 0)];
  选择.裁切线 = 裁切线框.isChecked();
  选择.本批转义 = 本批转义_;
  return 选择;
}

void 批量对话框::选清单() {
  QString 起点 = QFileInfo(清单框.text()).absolutePath();
  if (清单框.text().isEmpty() || !QFileInfo(起点).isDir())
    起点 = 窗口设置().值(项::清单文件夹, QDir::homePath()).toString();
  const QString 路径 = QFileDialog::getOpenFileName(
      this, QStringLiteral("选择清单"), 起点,
      QStringLiteral("表格 (*.csv *.txt *.xlsx *.xls *.ods);;CSV 文件 (*.csv *.txt);;Excel 工作簿 (*.xlsx *.xls);;"
                     "OpenDocument 表格 (*.ods);;所有文件 (*)"),
      nullptr, QFileDialog::DontUseNativeDialog);
  if (路径.isEmpty()) return;
  清单框.setText(路径);
  查看();
}

void 批量对话框::选文件夹() {
  QString 起点 = 文件夹框.text();
  if (!QFileInfo(起点).isDir()) 起点 = QFileInfo(清单框.text()).absolutePath();
  const QString 路径 = QFileDialog::getExistingDirectory(this, QStringLiteral("保存到"), 起点,
                                                         QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (路径.isEmpty()) return;
  文件夹框.setText(路径);
  自动文件夹_.clear();
}

void 批量对话框::查看() {
  const QString 路径 = 清单框.text().trimmed();
  开头表.setRowCount(0);
  列说明.clear();
  错误说明.hide();
  改地址说明.hide();
  本批转义按钮.hide();
  if (路径.isEmpty()) {
    概况_ = 清单概况{};
    概况_.错误 = QStringLiteral("请选择清单。");
    概况说明.setText(
        QStringLiteral("CSV 或文本文件（UTF-8、GB18030 或 Unicode 文本）、Excel 工作簿（.xlsx、.xls）"
                       "或 OpenDocument 表格（.ods），表头可以是 关键词、宝贝ID、容错等级、标题"
                       "（英文 keyword、gid、level、caption 也行），或网店导出的 宝贝名称、商品ID 等。"));
    概况说明.setStyleSheet(QString());
    return;
  }
  // Both apply until the file says what it is.
  编码框.setEnabled(true);
  分隔符框.setEnabled(true);
  工作表框.setEnabled(true);
  if (路径 != 上次清单_) {
    // A list read before is read as it was then.
    QString 工作表 = 工作表框.currentData().toString();
    if (const std::optional<清单读法> 上回 = 读取清单读法(窗口设置(), 路径)) {
      工作表 = 上回->工作表;
      指定列框.setText(上回->指定列);
      const QSignalBlocker 不响应(分隔符框);
      选分隔符(上回->分隔符);
    }
    列出工作表(路径, 工作表);
  }
  概况_ = 查看清单(路径, 读法());
  const QString 上次 = std::exchange(上次清单_, 路径);
  if (!概况_.错误.isEmpty()) {
    概况说明.setText(QStringLiteral("无法读取这个清单：") + 概况_.错误);
    概况说明.setStyleSheet(QStringLiteral("color: #b00000"));
    return;
  }
  QString 概要 = 格式名(概况_.格式);
  if (概况_.行数) 概要 += QStringLiteral("，%1 行").arg(*概况_.行数);
  for (const QString& 提示 : 概况_.提示) 概要 += QStringLiteral("；") + 提示;
  if (!概况_.取自.isEmpty()) 概要 += QStringLiteral("；") + 概况_.取自;
  概况说明.setText(概要 + QStringLiteral("。"));
  概况说明.setStyleSheet(QString());
  编码框.setEnabled(概况_.格式 == items::list_format::csv);
  分隔符框.setEnabled(概况_.格式 == items::list_format::csv);
  工作表框.setEnabled(概况_.格式 != items::list_format::csv);
  列说明.setText(概况_.列);

  开头表.setRowCount(static_cast<int>(概况_.开头.size()));
  for (int i = 0; i < 开头表.rowCount(); ++i) {
    const items::item_row& 行 = 概况_.开头[static_cast<std::size_t>(i)];
    const QString 格[] = {QString::number(行.ordinal), QString::fromStdString(行.keyword),
                          QString::fromStdString(行.gid), QString::fromStdString(行.level.value_or(std::string())),
                          行.fault ? 中文(*行.fault) : QString()};
    for (int j = 0; j < 5; ++j) {
      auto* const 项 = new QTableWidgetItem(格[j]);  // the table owns it
      项->setToolTip(格[j]);
      开头表.setItem(i, j, 项);
    }
  }
  开头表.resizeColumnsToContents();
  显示改地址();

  // A new list brings its own folder, unless one was chosen by hand.
  if (路径 != 上次 && (文件夹框.text().isEmpty() || 文件夹框.text() == 自动文件夹_)) {
    自动文件夹_ = 建议输出文件夹(路径);
    文件夹框.setText(自动文件夹_);
  }
}

void 批量对话框::显示改地址() {
  const bool 有 = 概况_.错误.isEmpty() && 概况_.改地址行数 > 0;
  QStringList 行号;
  for (const std::uint64_t 行 : 概况_.改地址的行) 行号 << QString::number(行);
  const QString 哪些 =
      QStringLiteral("%1 行（第 %2%3 行）")
          .arg(概况_.改地址行数)
          .arg(行号.join(QStringLiteral("、")),
               概况_.改地址行数 > static_cast<std::uint64_t>(行号.size()) ? QStringLiteral(" 等") : QString());
  if (有 && 本批转义_) {
    改地址说明.setText(哪些 + QStringLiteral("的关键词或宝贝ID中有会改变商店地址的字符：\n"
                                             "这一批做百分号转义，原样到达店铺。"));
  } else {
    改地址说明.setText(哪些 + QStringLiteral("的关键词或宝贝ID中有会改变商店地址的字符\n"
                                             "（#、&、+、% 或空格）；开启转义可让关键词原样到达店铺。"));
  }
  改地址说明.setVisible(有 && !设置已转义_);
  本批转义按钮.setVisible(有 && !设置已转义_ && !本批转义_);
}

void 批量对话框::选分隔符(char 分隔符) { 分隔符框.setCurrentIndex(std::max(分隔符框.findData(int{分隔符}), 0)); }

void 批量对话框::列出工作表(const QString& 清单, const QString& 想要的) {
  const QSignalBlocker 不响应(工作表框);
  工作表框.clear();
  工作表框.addItem(QStringLiteral("第一个"), QString());
  for (const std::string& 名 : items::item_reader::worksheets(QFile::encodeName(清单).toStdString())) {
    const QString 工作表 = QString::fromStdString(名);
    工作表框.addItem(工作表, 工作表);
  }
  if (想要的.isEmpty()) return;
  // One no longer in the workbook stays chosen, so the reader says so.
  if (工作表框.findData(想要的) < 0) 工作表框.addItem(想要的, 想要的);
  工作表框.setCurrentIndex(工作表框.findData(想要的));
}

大小结果 批量对话框::格式结果() const {
  const 批量选择 选择 = this->选择();
  if (选择.格式 != 批量格式::标签页) return 计算大小(选择.大小, 图像格式(选择.格式), nullptr);
  大小结果 结果;
  const std::optional<output::sheet_template> 模板 = output::builtin_sheet(选择.模板);
  if (!模板) {
    结果.状况 = 大小结果::状态::不可用;
    结果.说明 = QStringLiteral("请选择标签纸。");
    return 结果;
  }
  const std::size_t 行数 = output::caption_lines(选择.标题, "", "").size();
  output::label_frame 框;
  try {
    框 = output::lay_out_label(output::label_box(*模板, 0), 行数, output::default_quiet_zone, true);
  } catch (const output::option_error& 错误) {
    结果.状况 = 大小结果::状态::不可用;
    结果.说明 = 中文(错误);
    return 结果;
  }
  结果.说明 =
      QStringLiteral("每张标签上的二维码最大 %1 毫米").arg(QString::fromStdString(output::mm_text(框.code.width, 1)));
  // The sheet is named after the list: no name before there is one, and
  // no "./" for a folder not yet chosen.
  if (!选择.清单.isEmpty())
    结果.说明 += QStringLiteral("；保存为 %1")
                     .arg(选择.文件夹.isEmpty() ? QFileInfo(标签页文件(选择)).fileName()
                                                : QDir::toNativeSeparators(标签页文件(选择)));
  return 结果;
}

void 批量对话框::刷新大小() {
  const bool 标签页 = 格式框.currentIndex() == static_cast<int>(批量格式::标签页);
  表单_->setRowVisible(&大小框, !标签页);
  表单_->setRowVisible(标签行_, 标签页);
  显示大小(大小说明, 格式结果());
}

void 批量对话框::keyPressEvent(QKeyEvent* 事件) {
  const bool 回车 = 事件->key() == Qt::Key_Return || 事件->key() == Qt::Key_Enter;
  if (回车 && qobject_cast<QPushButton*>(focusWidget()) == nullptr) {
    事件->accept();
    return;
  }
  QDialog::keyPressEvent(事件);
}

void 批量对话框::accept() {
  查看();
  QString 问题;
  if (!概况_.错误.isEmpty()) {
    问题 = 清单框.text().trimmed().isEmpty() ? 概况_.错误 : QStringLiteral("这个清单无法读取，见上面的说明。");
  } else if (文件夹框.text().trimmed().isEmpty()) {
    问题 = QStringLiteral("请选择保存二维码的文件夹。");
  } else if (const 大小结果 结果 = 格式结果(); 结果.状况 == 大小结果::状态::不可用) {
    问题 = 结果.说明;
  }
  if (!问题.isEmpty()) {
    错误说明.setText(问题);
    错误说明.show();
    return;
  }
  QDialog::accept();
}
