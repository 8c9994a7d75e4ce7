#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QStringList>
#include <QStyle>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/batch_dialog.h"
#include "app/batch_job_setup.h"
#include "app/batch_summary.h"
#include "app/code_file.h"
#include "app/code_label.h"
#include "app/failure_box.h"
#include "app/wording.h"
#include "app/fonts.h"
#include "app/label_printer.h"
#include "app/picture_size.h"
#include "app/print_options.h"
#include "app/qt_text.h"
#include "app/save_dialog.h"
#include "app/printer_dialog.h"
#include "app/settings_dialog.h"
#include "batch/batch_job.h"
#include "image/code_maker.h"
#include "containers/byte_array.h"
#include "platform/text.h"
#include "qrcode/capacity.h"
#include "qrcode/create_qr_code.h"
#include "output/error.h"
#include "address/item_id.h"
#include "address/request.h"
#include "address/search_content.h"
#include "print/sheet_writer.h"

namespace {

using 项 = 窗口设置::项;
constexpr double 默认打印边长 = 30;  // mm: a code a phone reads at arm's length

// What the two boxes hold when the window opens: text, not placeholders.
const QString 关键词起始文字 = QStringLiteral("这里填关键词");
const QString 宝贝ID起始文字 = QStringLiteral("这里输入宝贝ID");
constexpr int 说明字号 = 12;  // the strip under the button row
// Where the strip's sentence starts: after the batch button, or after the
// out-of-date note when that is shown.
constexpr int 句左 = 84, 句左过时 = 202;

// A box that says what could not be done and why, and leaves the window.
void 说明失败(QWidget* 窗口, const QString& 标题, const QString& 文本, const QString& 原因) {
  QMessageBox 框(QMessageBox::Warning, 标题, 文本, QMessageBox::Ok, 窗口);
  框.setInformativeText(原因);
  框.exec();
}

// Where the save dialog opens the first time.
QString 默认文件夹() {
  const QString 图片 = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !图片.isEmpty() && QFileInfo(图片).isDir() ? 图片 : QDir::homePath();
}

output::image_format 读取保存格式(const 窗口设置& 设置) {
  const QByteArray 名 = 设置.值(项::保存格式).toString().toLatin1();
  return output::format_from_name(std::string_view(名.constData(), static_cast<std::size_t>(名.size())))
      .value_or(output::image_format::png);
}

// The item ID as the request takes it: without the spaces around it.
QString 去空白的宝贝ID(const QString& 文本) {
  const QByteArray 原文 = 文本.toUtf8();
  const std::string_view 余下 =
      output::trimmed_item_id(std::string_view(原文.constData(), static_cast<std::size_t>(原文.size())));
  return QString::fromUtf8(余下.data(), static_cast<qsizetype>(余下.size()));
}

// The file name an unfinished sheet of this path is kept under.
QString 未完成标签页名(const QString& 标签页) {
  const std::string 路径 = output::unfinished_path(QFile::encodeName(标签页).toStdString());
  return QFileInfo(QFile::decodeName(路径.c_str())).fileName();
}

// A sentence of the strip in its label: as large as fits, and elided only
// where even the smallest size does not; the whole text is its tooltip.
void 放入说明(QLabel& 标签, const QString& 文本) {
  const int 宽度 = 标签.contentsRect().width();
  适配字号(标签, 文本, 宽度, 说明字号);
  标签.setText(标签.fontMetrics().elidedText(文本, Qt::ElideMiddle, 宽度));
  标签.setToolTip(文本);
}

// Marks a request as running and disables the button for its duration;
// both come back also when a report unwinds through the handler. 变化时
// runs once the flag is set and once it is cleared.
class 请求守卫 {
 public:
  请求守卫(bool& 标志, QPushButton& 按钮, std::function<void()> 变化时)
      : 标志_(标志), 按钮_(按钮), 有焦点_(按钮.hasFocus()), 变化时_(std::move(变化时)) {
    标志_ = true;
    按钮_.setEnabled(false);
    变化时_();
  }
  ~请求守卫() {
    按钮_.setEnabled(true);
    if (有焦点_) 按钮_.setFocus();
    标志_ = false;
    变化时_();
  }
  请求守卫(const 请求守卫&) = delete;
  请求守卫& operator=(const 请求守卫&) = delete;

 private:
  bool& 标志_;
  QPushButton& 按钮_;
  const bool 有焦点_;
  const std::function<void()> 变化时_;
};

// An out-of-date code stays visible but faint, so it is never taken for
// the current one.
QPixmap 淡化(const QImage& 图像) {
  QImage 结果(图像.size(), QImage::Format_RGB32);
  结果.fill(Qt::white);
  QPainter 画笔(&结果);
  画笔.setOpacity(0.25);
  画笔.drawImage(0, 0, 图像);
  画笔.end();
  return QPixmap::fromImage(结果);
}

}  // namespace

主窗口类::主窗口类() : 设置_(窗口设置().商店()) {
  setWindowTitle(QStringLiteral("Quorvane"));
  move(50, 50);
  // The controls sit at fixed places; a larger window would only add space.
  setFixedSize(508, 638);

  const auto 放置 = [](QWidget& 控件, const char* 名称, int 左, int 上, int 宽, int 高) {
    控件.setObjectName(QString::fromUtf8(名称));
    控件.setGeometry(左, 上, 宽, 高);
  };
  放置(编辑框1, "编辑框1", -1, 10, 504, 32);
  放置(编辑框2, "编辑框2", -1, 42, 504, 32);
  放置(图片框1, "图片框1", 1, 80, 500, 500);
  放置(标签1, "标签1", 0, 579, 52, 32);
  放置(组合框1, "组合框1", 59, 586, 120, 20);
  放置(按钮1, "按钮1", 187, 581, 317, 28);
  放置(编辑框4, "编辑框4", 1, 472, 24, 8);
  放置(编辑框3, "编辑框3", 24, 472, 8, 8);
  // The free strip under the button row (the window ends at 638).
  放置(批量按钮, "批量按钮", 4, 613, 76, 23);
  放置(过时说明, "过时说明", 84, 611, 116, 27);
  放置(网址说明, "网址说明", 84, 611, 116, 27);
  // A sentence takes the host's place too, unless the out-of-date note is
  // there (句左).
  放置(字符提示, "字符提示", 84, 611, 318, 27);
  放置(转义按钮, "转义按钮", 404, 613, 100, 23);
  放置(注意说明, "注意说明", 84, 611, 420, 27);
  放置(示例网址提示, "示例网址提示", 84, 611, 346, 27);
  放置(设置按钮, "设置按钮", 432, 613, 72, 23);

  编辑框1.setText(关键词起始文字);
  编辑框2.setText(宝贝ID起始文字);
  编辑框1.setFont(中文字体(14));
  编辑框2.setFont(中文字体(14));
  编辑框3.setText(到界面文本(搜索前缀(设置_.地址)));
  编辑框4.setText(到界面文本(宝贝ID键));
  编辑框3.lower();
  编辑框4.lower();
  编辑框3.hide();
  编辑框4.hide();

  图片框1.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  空图提示.setObjectName(QStringLiteral("空图提示"));
  空图提示.setGeometry(0, 0, 图片框1.width(), 图片框1.height());
  空图提示.setAlignment(Qt::AlignCenter);
  空图提示.setFont(中文字体(14));
  空图提示.setStyleSheet(QStringLiteral("color: #808080"));
  空图提示.setText(
      QStringLiteral("填好关键词和宝贝ID，按“生成二维码”\n\n"
                     "一次生成很多个：点左下角的“批量生成…”\n\n"
                     "在这里点右键：复制、保存、打印、设置\n"
                     "快捷键 Ctrl+C、Ctrl+S、Ctrl+P、Ctrl+B、Ctrl+,"));
  // The picture's menu opens over the hint as over the code.
  空图提示.setAttribute(Qt::WA_TransparentForMouseEvents);

  标签1.setText(QStringLiteral("容错等级："));
  // The label is narrower than five characters at the boxes' size: one line
  // in a smaller font, rather than a wrapped or clipped caption.
  标签1.setFont(中文字体(14));
  适配字号(标签1, 标签1.text(), 标签1.contentsRect().width(), 14);

  组合框1.addItems({QStringLiteral("L （低 - 7%）"), QStringLiteral("M （中 - 15%）"),
                    QStringLiteral("Q （中高 - 25%）"), QStringLiteral("H （高 - 30%）")});
  组合框1.setCurrentIndex(0);

  按钮1.setText(QStringLiteral("生成二维码"));
  QObject::connect(&按钮1, &QPushButton::clicked, this, [this] { 生成二维码(); });
  // Enter in either box does what the button does.
  for (QLineEdit* 框 : {&编辑框1, &编辑框2}) {
    QObject::connect(框, &QLineEdit::returnPressed, this, [this] { 生成二维码(); });
    框->installEventFilter(this);
  }

  for (QWidget* 控件 : std::initializer_list<QWidget*>{&批量按钮, &过时说明, &网址说明, &字符提示, &转义按钮, &注意说明,
                                                       &示例网址提示, &设置按钮})
    控件->setFont(中文字体(说明字号));
  过时说明.setStyleSheet(QStringLiteral("color: #8a5a00"));
  放入说明(过时说明, QStringLiteral("图片已过时，请重新生成"));
  网址说明.setStyleSheet(QStringLiteral("color: #555555"));
  for (QLabel* 标签 : {&字符提示, &注意说明, &示例网址提示}) 标签->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  注意说明.setStyleSheet(QStringLiteral("color: #8a5a00"));
  转义按钮.setText(QStringLiteral("原样到达店铺"));
  转义按钮.setToolTip(QStringLiteral("把会改变网址的字符写成 %xx，关键词和宝贝ID原样到达店铺（可在“设置…”中关闭）"));
  QObject::connect(&转义按钮, &QPushButton::clicked, this, [this] { 开启转义(); });
  批量按钮.setText(批量动作.text());
  批量按钮.setToolTip(QStringLiteral("从 CSV 或 Excel 清单一次生成很多个二维码（Ctrl+B）"));
  QObject::connect(&批量按钮, &QPushButton::clicked, &批量动作, &QAction::trigger);
  设置按钮.setText(QStringLiteral("设置…"));
  设置按钮.setToolTip(QStringLiteral("填写店铺手机版的网址"));
  QObject::connect(&设置按钮, &QPushButton::clicked, this, [this] { 打开设置(); });

  复制动作.setShortcuts(QKeySequence::Copy);
  保存动作.setShortcuts(QKeySequence::Save);
  打印动作.setShortcuts(QKeySequence::Print);
  设置动作.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
  批量动作.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  QObject::connect(&复制动作, &QAction::triggered, this, [this] { 复制图片(); });
  QObject::connect(&保存动作, &QAction::triggered, this, [this] { 保存图片(); });
  QObject::connect(&批量动作, &QAction::triggered, this, [this] { 批量生成(); });
  QObject::connect(&设置动作, &QAction::triggered, this, [this] { 打开设置(); });
  QObject::connect(&校准动作, &QAction::triggered, this, [this] { 打印机校准(); });
  QObject::connect(&打印动作, &QAction::triggered, this, [this] { 打印(); });
  addActions({&复制动作, &保存动作, &打印动作, &批量动作, &校准动作, &设置动作});
  图片菜单.addActions({&复制动作, &保存动作, &打印动作, &批量动作, &校准动作});
  图片菜单.addSeparator();
  图片菜单.addAction(&设置动作);
  图片框1.setContextMenuPolicy(Qt::CustomContextMenu);
  图片框1.installEventFilter(this);
  QObject::connect(&图片框1, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& 位置) { 图片菜单.popup(图片框1.mapToGlobal(位置)); });

  // Whatever changes what a click would encode re-checks the shown code.
  for (QLineEdit* 框 : {&编辑框1, &编辑框2, &编辑框3, &编辑框4})
    QObject::connect(框, &QLineEdit::textChanged, this, [this] { 刷新状态(); });
  QObject::connect(&组合框1, &QComboBox::currentTextChanged, this, [this] { 刷新状态(); });

  // The window's creation gives the whole program its look.
  QApplication::setStyle(QStringLiteral("Fusion"));

  const QIcon 警告图标 = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (QAction* 警告 : {&关键词警告, &宝贝ID警告}) {
    警告->setIcon(警告图标);
    QObject::connect(警告, &QAction::triggered, this, [this] { 开启转义(); });
  }
  编辑框1.addAction(&关键词警告, QLineEdit::TrailingPosition);
  编辑框2.addAction(&宝贝ID警告, QLineEdit::TrailingPosition);

  刷新网址();
  刷新状态();
}

主窗口类::请求 主窗口类::当前请求() const {
  // 到GBK gives GB18030, which always converts back to UTF-8 and so escapes.
  std::string 内容 = output::search_content(到GBK(编辑框3.text()), 到GBK(编辑框1.text()), 到GBK(编辑框4.text()),
                                            到GBK(去空白的宝贝ID(编辑框2.text())), 设置_.转义);
  // The level is the first byte of the shown text; with no item shown it
  // is empty and the module reports it.
  return {std::move(内容), platform::first_byte(到GBK(组合框1.currentText()))};
}

bool 主窗口类::二维码为当前() const { return 所示_ && 所示_->来源 == 当前请求(); }

bool 主窗口类::二维码已过时() const { return 所示_ && !(所示_->来源 == 当前请求()); }

void 主窗口类::生成二维码() {
  // The module is busy with the batch's rows.
  if (请求中_ || 批量_) return;
  const 请求守卫 守卫(请求中_, 按钮1, [this] { 刷新状态(); });
  const 请求 本次 = 当前请求();
  try {
    const 请求失败框 失败框([&](const platform::failure_report& 报告) { return 补充说明(报告, 本次); });
    const std::int64_t 宽度 = 图片框1.width();
    const std::int32_t 高度 = 图片框1.height();
    二维码图像 图像 = 创建二维码图像(本次.内容, 本次.级别, 宽度, 高度);
    所示_ =
        所示二维码{本次, 编辑框1.text(), 去空白的宝贝ID(编辑框2.text()),
                   QImage::fromData(图像.位图.data(), static_cast<int>(图像.位图.size()), "BMP"), std::move(图像.符号)};
  } catch (const 请求已失败&) {
    // The user has seen the box. The texts stay as typed and the last code
    // stays shown, marked out of date when it no longer matches them.
  }
}

QString 主窗口类::补充说明(const platform::failure_report& 报告, const 请求& 请求内容) const {
  if (!是文本过长报告(报告)) return {};
  const std::optional<output::capacity_shortfall> 不足 = output::shortfall_of({请求内容.内容, 请求内容.级别});
  if (!不足) return {};
  return 中文(output::capacity_finding(*不足));
}

void 主窗口类::复制图片() {
  if (请求中_ || !二维码为当前()) return;
  auto 数据 = std::make_unique<QMimeData>();
  数据->setImageData(所示_->图像);
  数据->setText(到界面文本(所示_->来源.内容));
  QGuiApplication::clipboard()->setMimeData(数据.release());  // the clipboard owns it
}

void 主窗口类::保存图片() {
  if (请求中_ || !二维码为当前()) return;
  窗口设置 存储;
  QString 文件夹 = 存储.值(项::保存文件夹).toString();
  if (文件夹.isEmpty() || !QFileInfo(文件夹).isDir()) 文件夹 = 默认文件夹();
  保存对话框 对话框(*所示_, 文件夹, 读取保存格式(存储), 读取图片大小(存储, QStringLiteral("save")),
                    存储.值(项::保存标题, true).toBool(), this);
  if (对话框.exec() != QDialog::Accepted) return;

  const std::string_view 扩展名 = output::extension_of(对话框.格式()).substr(1);
  存储.存(项::保存格式, QString::fromLatin1(扩展名.data(), static_cast<qsizetype>(扩展名.size())));
  存储.存(项::保存文件夹, QFileInfo(对话框.路径()).absolutePath());
  保存图片大小(存储, QStringLiteral("save"), 对话框.大小());
  存储.存(项::保存标题, 对话框.带标题());
  try {
    写入文件(对话框.路径(), 二维码文件(所示_->符号, 对话框.格式(), 对话框.选项(), 对话框.标题()));
  } catch (const std::exception& 错误) {
    说明失败(this, QStringLiteral("保存图片"),
             QStringLiteral("图片没有保存：%1").arg(QDir::toNativeSeparators(对话框.路径())), 失败原因(错误));
  }
}

QPrinter& 主窗口类::打印机() {
  if (!打印机_) 打印机_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *打印机_;
}

void 主窗口类::打印() {
  if (请求中_ || !二维码为当前()) return;
  窗口设置 存储;
  // The dialog owns its tabs and deletes them with itself.
  auto* const 选项页 =
      new 打印选项页(*所示_, 存储.值(项::打印边长, 默认打印边长).toDouble(), 存储.值(项::打印标题, true).toBool());
  QPrintDialog 对话框(&打印机(), this);
  对话框.setWindowTitle(QStringLiteral("打印"));
  对话框.setOptionTabs({选项页});
  展开标签选项(对话框, *选项页);
  if (对话框.exec() != QDialog::Accepted) return;
  存储.存(项::打印边长, 选项页->边长());
  存储.存(项::打印标题, 选项页->带标题());
  const 大小结果 结果 = 选项页->结果();
  const QString 没有打印 = QStringLiteral("二维码没有打印。");
  if (结果.状况 == 大小结果::状态::不可用) {
    说明失败(this, QStringLiteral("打印"), 没有打印, 结果.说明);
    return;
  }
  try {
    打印标签(打印机(), 标签(所示_->符号, 选项页->边长(), 标题行(*所示_, 选项页->带标题())));
  } catch (const std::exception& 错误) {
    说明失败(this, QStringLiteral("打印"), 没有打印, 失败原因(错误));
  }
}

std::unique_ptr<QMimeData> 主窗口类::拖出数据() {
  if (请求中_ || !二维码为当前()) return nullptr;
  if (!拖出目录_) {
    拖出目录_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quorvane-XXXXXX"));
    if (!拖出目录_->isValid()) {
      拖出目录_.reset();
      return nullptr;
    }
  }
  const QString 路径 = 拖出目录_->filePath(建议文件名(所示_->关键词, 所示_->宝贝ID) + QStringLiteral(".png"));
  output::image_options 选项;
  选项.size = {所示_->图像.width(), 所示_->图像.height()};
  try {
    写入文件(路径, 二维码文件(所示_->符号, output::image_format::png, 选项));
  } catch (const std::exception&) {
    return nullptr;  // a full temporary folder: no drag rather than a box in the middle of one
  }
  auto 数据 = std::make_unique<QMimeData>();
  数据->setUrls({QUrl::fromLocalFile(路径)});
  数据->setImageData(所示_->图像);
  return 数据;
}

bool 主窗口类::拖动图片(QEvent* 事件) {
  switch (事件->type()) {
    case QEvent::MouseButtonPress: {
      const auto* const 鼠标 = static_cast<QMouseEvent*>(事件);
      if (鼠标->button() == Qt::LeftButton) 按下处_ = 鼠标->position().toPoint();
      break;
    }
    case QEvent::MouseButtonRelease: 按下处_.reset(); break;
    case QEvent::MouseMove: {
      const auto* const 鼠标 = static_cast<QMouseEvent*>(事件);
      if (!按下处_ || !(鼠标->buttons() & Qt::LeftButton) ||
          (鼠标->position().toPoint() - *按下处_).manhattanLength() < QApplication::startDragDistance())
        break;
      按下处_.reset();
      std::unique_ptr<QMimeData> 数据 = 拖出数据();
      if (!数据) break;
      auto* const 拖动 = new QDrag(&图片框1);
      拖动->setMimeData(数据.release());  // the drag owns it
      拖动->setPixmap(QPixmap::fromImage(所示_->图像).scaledToWidth(96, Qt::SmoothTransformation));
      拖动->setHotSpot(QPoint(48, 48));
      拖动->exec(Qt::CopyAction);  // Qt deletes the drag once it is over
      return true;
    }
    default: break;
  }
  return false;
}

void 主窗口类::批量生成() {
  if (请求中_ || 批量_) return;
  窗口设置 存储;
  const QString 级别 = 组合框1.currentText().left(1);
  批量对话框 对话框(读取批量选择(存储), 设置_, 级别, this);
  if (对话框.exec() != QDialog::Accepted) return;
  const 批量选择 选择 = 对话框.选择();
  保存批量选择(存储, 选择);
  if (选择.格式 == 批量格式::标签页 && QFileInfo::exists(标签页文件(选择))) {
    const auto 回答 =
        QMessageBox::question(this, QStringLiteral("批量生成"),
                              QStringLiteral("标签页 %1 已经存在。生成完后替换它吗？（中途停止时不会替换。）")
                                  .arg(QDir::toNativeSeparators(标签页文件(选择))));
    if (回答 != QMessageBox::Yes) return;
  }
  std::unique_ptr<output::batch_job> 任务;
  try {
    任务 = 创建批量任务(选择, 设置_, 级别);
  } catch (const std::exception& 错误) {
    说明失败(this, QStringLiteral("批量生成"), QStringLiteral("批量生成没有开始。"), 失败原因(错误));
    return;
  }
  std::optional<std::size_t> 总数;
  if (对话框.概况().行数) 总数 = static_cast<std::size_t>(*对话框.概况().行数);
  const QString 标签页 = 选择.格式 == 批量格式::标签页 ? 标签页文件(选择) : QString();
  QStringList 说明;
  for (const QString& 提示 : 对话框.概况().提示) 说明 << 提示;
  批量_ = std::make_unique<批量运行器>(std::move(任务), 选择.文件夹, 标签页, 总数, 说明, this);
  按钮1.setEnabled(false);
  刷新状态();
  批量_->开始([this](const 批量结果& 结果) { 批量已结束(结果); });
}

void 主窗口类::批量已结束(const 批量结果& 结果) {
  批量_.release()->deleteLater();  // its call is still on the stack
  按钮1.setEnabled(true);
  刷新状态();
  // Closed meanwhile: the user has chosen to stop and leave.
  if (!isVisible()) return;
  QTimer::singleShot(0, this, [this, 结果] {
    批量结果框 框(结果, this);
    框.exec();
  });
}

void 主窗口类::closeEvent(QCloseEvent* 事件) {
  if (批量_) {
    QString 问题 = QStringLiteral("批量生成还没有完成。停止并关闭窗口吗？已生成的文件会保留。");
    if (!批量_->标签页().isEmpty())
      问题 = QStringLiteral("批量生成还没有完成。停止并关闭窗口吗？已排好的标签另存为“%1”，不替换原有的标签页。")
                 .arg(未完成标签页名(批量_->标签页()));
    const auto 回答 = QMessageBox::question(this, QStringLiteral("批量生成"), 问题);
    if (回答 != QMessageBox::Yes) {
      事件->ignore();
      return;
    }
    // Only the flag: this may run from inside a row (the encoder lets the
    // window's events through), which must end before the batch does.
    批量_->取消();
  }
  QWidget::closeEvent(事件);
}

void 主窗口类::打开设置() {
  设置对话框 对话框(设置_, this);
  if (对话框.exec() == QDialog::Accepted) 应用设置(对话框.结果());
}

void 主窗口类::打印机校准() {
  打印机对话框 对话框(this, 窗口设置().值(窗口设置::项::批量模板).toString());
  对话框.exec();
}

void 主窗口类::开启转义() {
  商店设置 设置 = 设置_;
  设置.转义 = true;
  应用设置(设置);
}

void 主窗口类::应用设置(const 商店设置& 设置) {
  设置_ = 设置;
  窗口设置().存(设置_);
  编辑框3.setText(到界面文本(搜索前缀(设置_.地址)));
  刷新网址();
  刷新状态();
}

void 主窗口类::刷新网址() {
  const QString 方案 = 设置_.地址.方案 == 网址方案::https ? QStringLiteral("https://") : QStringLiteral("http://");
  放入说明(网址说明, 方案 + 到界面文本(设置_.地址.主机));
  网址说明.setToolTip(QStringLiteral("二维码打开的地址：") + 编辑框3.text() + QStringLiteral("…"));
  放入说明(示例网址提示, QStringLiteral("网址还是示例 %1，扫码打不开店铺").arg(到界面文本(默认主机)));
}

void 主窗口类::刷新状态() {
  const bool 当前 = 二维码为当前();
  if (所示_) 图片框1.setPixmap(当前 ? QPixmap::fromImage(所示_->图像) : 淡化(所示_->图像));
  空图提示.setVisible(!所示_);
  过时说明.setVisible(所示_ && !当前);
  复制动作.setEnabled(当前 && !请求中_);
  保存动作.setEnabled(当前 && !请求中_);
  打印动作.setEnabled(当前 && !请求中_);
  批量动作.setEnabled(!请求中_ && !批量_);
  批量按钮.setEnabled(批量动作.isEnabled());
  刷新提示();
}

void 主窗口类::刷新提示() {
  const auto 检查 = [this](const QLineEdit& 框, QAction& 警告, bool 在关键词中) -> QString {
    // Spaces around the ID never reach the address.
    const QString 文本 = 在关键词中 ? 框.text() : 去空白的宝贝ID(框.text());
    const std::vector<改变地址的字符> 找到 =
        设置_.转义 ? std::vector<改变地址的字符>() : 查找改变地址的字符(到GBK(文本), true);
    警告.setVisible(!找到.empty());
    if (找到.empty()) return {};
    const QString 说明 = 中文(output::character_finding(
        output::address_character{static_cast<char32_t>(static_cast<unsigned char>(找到.front().字符)),
                                  在关键词中 ? output::item_field::keyword : output::item_field::gid}));
    警告.setToolTip(说明 + QStringLiteral("点一下，关键词和宝贝ID原样到达店铺。"));
    return 说明;
  };
  const QString 关键词说明 = 检查(编辑框1, 关键词警告, true);
  const QString 宝贝ID说明 = 检查(编辑框2, 宝贝ID警告, false);
  const QString 说明 = 关键词说明.isEmpty() ? 宝贝ID说明 : 关键词说明;
  // The sentences start after the out-of-date note, or where the host is.
  const bool 过时 = 过时说明.isVisibleTo(this);
  for (QLabel* 标签 : {&字符提示, &注意说明, &示例网址提示}) {
    QRect 位置 = 标签->geometry();
    位置.setLeft(过时 ? 句左过时 : 句左);
    标签->setGeometry(位置);
  }
  放入说明(字符提示, 说明);
  放入说明(示例网址提示, 示例网址提示.toolTip());
  字符提示.setVisible(!说明.isEmpty());
  转义按钮.setVisible(!说明.isEmpty());

  // One sentence at a time, the most pressing first.
  const QString 注意 = 说明.isEmpty() ? 注意事项() : QString();
  放入说明(注意说明, 注意);
  注意说明.setVisible(!注意.isEmpty());
  const bool 示例主机 = 说明.isEmpty() && 注意.isEmpty() && 设置_.地址.主机 == 默认主机;
  示例网址提示.setVisible(示例主机);
  设置按钮.setVisible(示例主机);
  网址说明.setVisible(!过时 && 说明.isEmpty() && 注意.isEmpty() && !示例主机);
}

QString 主窗口类::注意事项() const {
  if (二维码为当前()) {
    const bool 关键词 = 所示_->关键词.contains(关键词起始文字);
    const bool 宝贝ID = 所示_->宝贝ID.contains(宝贝ID起始文字);
    if (关键词 && 宝贝ID) return QStringLiteral("二维码里还是提示文字，请填写关键词和宝贝ID");
    if (关键词) return QStringLiteral("二维码里有提示文字“%1”，请填写关键词").arg(关键词起始文字);
    if (宝贝ID) return QStringLiteral("二维码里有提示文字“%1”，请填写宝贝ID").arg(宝贝ID起始文字);
  }
  const QString 宝贝ID = 去空白的宝贝ID(编辑框2.text());
  const QByteArray 字节 = 宝贝ID.toUtf8();
  if (!宝贝ID.isEmpty() && !宝贝ID.contains(宝贝ID起始文字) &&
      !output::all_digits(std::string_view(字节.constData(), static_cast<std::size_t>(字节.size()))))
    return QStringLiteral("宝贝ID不全是数字，请核对");
  return {};
}

bool 主窗口类::选中起始文字(QLineEdit& 框, QEvent* 事件) {
  const QString& 起始 = &框 == &编辑框1 ? 关键词起始文字 : 宝贝ID起始文字;
  bool& 已点过 = &框 == &编辑框1 ? 关键词已点过_ : 宝贝ID已点过_;
  switch (事件->type()) {
    case QEvent::FocusIn:
      已点过 = false;
      // After the event that brought the focus, which may set the cursor.
      if (框.text() == 起始)
        QTimer::singleShot(0, &框, [&框, &起始] {
          if (框.hasFocus() && 框.text() == 起始) 框.selectAll();
        });
      break;
    case QEvent::FocusOut: 已点过 = false; break;
    case QEvent::MouseButtonPress: {
      if (static_cast<QMouseEvent*>(事件)->button() != Qt::LeftButton || 已点过) break;
      已点过 = true;
      if (框.text() != 起始) break;
      // The click selects instead of placing the cursor; a second click does that.
      框.setFocus(Qt::MouseFocusReason);
      框.selectAll();
      return true;
    }
    default: break;
  }
  return false;
}

bool 主窗口类::eventFilter(QObject* 对象, QEvent* 事件) {
  if (对象 == &图片框1 && 拖动图片(事件)) return true;
  // By address, not by cast: a box's last events come while it is destroyed.
  QLineEdit* const 输入框 = 对象 == &编辑框1 ? &编辑框1 : 对象 == &编辑框2 ? &编辑框2 : nullptr;
  if (输入框 != nullptr && 选中起始文字(*输入框, 事件)) return true;
  if (事件->type() == QEvent::ShortcutOverride) {
    const auto* const 框 = qobject_cast<const QLineEdit*>(对象);
    // The starter text is selected only so that typing replaces it.
    const bool 选中起始 = 框 != nullptr && (框->text() == 关键词起始文字 || 框->text() == 宝贝ID起始文字) &&
                          框->selectedText() == 框->text();
    if (框 != nullptr && (!框->hasSelectedText() || 选中起始) &&
        static_cast<QKeyEvent*>(事件)->matches(QKeySequence::Copy)) {
      // Left to the window: with nothing of the user's selected, Ctrl+C copies the code.
      事件->ignore();
      return true;
    }
  }
  return QWidget::eventFilter(对象, 事件);
}
