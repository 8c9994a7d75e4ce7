#include "app/save_dialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>

#include <array>

#include "app/code_file.h"
#include "app/code_label.h"

namespace {

struct 格式项 {
  output::image_format 格式;
  const char* 说明;
};

// The order of the file-type list; the first is the default.
constexpr std::array<格式项, 4> 格式表{{
    {output::image_format::png, "PNG 图片"},
    {output::image_format::svg, "SVG 矢量图"},
    {output::image_format::pdf, "PDF 文档"},
    {output::image_format::bmp, "BMP 位图"},
}};

QString 扩展名(output::image_format 格式) { return QString::fromLatin1(output::extension_of(格式).data()); }

std::optional<output::image_format> 文件名格式(const QString& 文件名) {
  const QByteArray 名 = 文件名.toUtf8();
  return output::format_from_path(std::string_view(名.constData(), static_cast<std::size_t>(名.size())));
}

}  // namespace

QString 格式过滤器(output::image_format 格式) {
  for (const 格式项& 项 : 格式表)
    if (项.格式 == 格式) return QString::fromUtf8(项.说明) + QStringLiteral(" (*") + 扩展名(格式) + u')';
  return {};
}

std::optional<output::image_format> 过滤器格式(const QString& 过滤器) {
  for (const 格式项& 项 : 格式表)
    if (过滤器 == 格式过滤器(项.格式)) return 项.格式;
  return std::nullopt;
}

保存对话框::保存对话框(const 所示二维码& 二维码, const QString& 文件夹, output::image_format 格式, const 图片大小& 大小,
                       bool 带标题, QWidget* 父)
    : QFileDialog(父, QStringLiteral("保存图片")), 大小框(大小), 二维码_(二维码) {
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  QStringList 过滤器;
  for (const 格式项& 项 : 格式表) 过滤器 << 格式过滤器(项.格式);
  setNameFilters(过滤器);
  setDirectory(文件夹);

  大小说明.setObjectName(QStringLiteral("大小说明"));
  // Two lines at most, broken where they should be: a wrapping label gets no
  // height in the file dialog's grid.
  大小说明.setMinimumHeight(2 * 大小说明.fontMetrics().lineSpacing());
  大小说明.setAlignment(Qt::AlignLeft | Qt::AlignTop);

  标题框.setObjectName(QStringLiteral("标题框"));
  标题框.setText(QStringLiteral("PDF：二维码下写上关键词和宝贝ID"));
  标题框.setToolTip(QStringLiteral("与“打印…”印出的标签相同"));
  标题框.setChecked(带标题);

  auto* const 大小标签 = new QLabel(QStringLiteral("大小："));
  if (auto* const 网格 = qobject_cast<QGridLayout*>(layout())) {
    // Qt's own dialog is a grid: the size goes under the file type.
    const int 下一行 = 网格->rowCount();
    网格->addWidget(大小标签, 下一行, 0);
    网格->addWidget(&大小框, 下一行, 1);
    网格->addWidget(&标题框, 下一行 + 1, 1, 1, 2);
    网格->addWidget(&大小说明, 下一行 + 2, 1, 1, 2);
  } else {
    layout()->addWidget(大小标签);
    layout()->addWidget(&大小框);
    layout()->addWidget(&标题框);
    layout()->addWidget(&大小说明);
  }

  connect(this, &QFileDialog::filterSelected, this, [this](const QString& 过滤器) {
    if (const auto 格式 = 过滤器格式(过滤器)) 格式已选(*格式);
  });
  if (auto* const 文件名框 = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    connect(文件名框, &QLineEdit::textChanged, this, [this] { 刷新大小(); });
  connect(&大小框.单位框, &QComboBox::currentIndexChanged, this, [this] { 刷新大小(); });
  connect(&大小框.边长框, &QDoubleSpinBox::valueChanged, this, [this] { 刷新大小(); });
  connect(&大小框.分辨率框, &QSpinBox::valueChanged, this, [this] { 刷新大小(); });
  connect(&标题框, &QCheckBox::toggled, this, [this] { 刷新大小(); });

  selectFile(建议文件名(二维码.关键词, 二维码.宝贝ID) + 扩展名(格式));
  选择格式(格式);
}

图片大小 保存对话框::大小() const { return 大小框.大小(); }

std::vector<std::string> 保存对话框::标题() const {
  return 生效格式() == output::image_format::pdf ? 标题行(二维码_, 带标题()) : std::vector<std::string>();
}

QString 保存对话框::所填文件名() const {
  const QStringList 文件 = selectedFiles();
  return 文件.size() == 1 ? 文件.front() : QString();
}

output::image_format 保存对话框::生效格式() const {
  if (const auto 格式 = 文件名格式(QFileInfo(所填文件名()).fileName())) return *格式;
  return 过滤器格式(selectedNameFilter()).value_or(格式表.front().格式);
}

void 保存对话框::选择格式(output::image_format 格式) {
  selectNameFilter(格式过滤器(格式));
  格式已选(格式);
}

void 保存对话框::格式已选(output::image_format 格式) {
  setDefaultSuffix(扩展名(格式).mid(1));
  // The typed name follows the file type when it ends in one of ours.
  const QString 名 = QFileInfo(所填文件名()).fileName();
  if (文件名格式(名) && *文件名格式(名) != 格式) selectFile(QFileInfo(名).completeBaseName() + 扩展名(格式));
  刷新大小();
}

void 保存对话框::刷新大小() {
  const output::image_format 格式 = 生效格式();
  // A BMP carries neither millimetres nor a resolution.
  大小框.只用像素(格式 == output::image_format::bmp);
  标题框.setEnabled(格式 == output::image_format::pdf);
  const 大小结果 结果 = 计算大小(大小(), 格式, &二维码_.符号, 标题().size());
  显示大小(大小说明, 结果);
}

void 保存对话框::accept() {
  QString 路径 = 所填文件名();
  if (路径.isEmpty() || QFileInfo(路径).isDir()) {
    QFileDialog::accept();  // Qt opens the folder
    return;
  }
  const output::image_format 格式 = 生效格式();
  if (!文件名格式(QFileInfo(路径).fileName())) {
    路径 += 扩展名(格式);
    selectFile(QFileInfo(路径).fileName());
  }
  const 大小结果 结果 = 计算大小(大小(), 格式, &二维码_.符号, 标题().size());
  if (结果.状况 == 大小结果::状态::不可用) {
    QMessageBox::warning(this, QStringLiteral("保存图片"), 结果.说明);
    大小框.边长框.setFocus();
    return;
  }
  路径_ = 路径;
  格式_ = 格式;
  选项_ = 结果.选项;
  QFileDialog::accept();
}
