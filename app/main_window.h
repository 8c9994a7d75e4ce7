#pragma once
// The one window: keyword and item-ID boxes, the level list, the button
// and the 500 x 500 picture box that shows the code. Around the specified
// controls, and without moving them: the picture's context menu with its
// window-wide shortcuts, the settings dialog, the out-of-date mark and the
// hint about characters that change the address, both in the free strip
// under the button row.

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include <QPoint>
#include <QPrinter>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

#include "app/batch_runner.h"
#include "app/settings.h"
#include "app/shown_code.h"
#include "platform/report_sink.h"

class 主窗口类 : public QWidget {
 public:
  主窗口类();

  // The click handler: joins the four texts, asks the module for a code of
  // the picture box's size at the shown level and shows the BMP it returns.
  // A click that arrives while a request runs (the encoder pumps events) is
  // ignored, so no request ever nests inside another. A failure shows the
  // report's box and leaves the window as it was, texts and last code kept.
  void 生成二维码();

  // "复制图片": the shown code as an image on the clipboard, with the text
  // it encodes as text. Does nothing unless the code is current.
  void 复制图片();

  // "保存图片…": the save dialog, then the shown code written through the
  // output library, whole or not at all. A file that cannot be written is
  // said in a box; the window stays as it was. Does nothing unless the
  // code is current.
  void 保存图片();

  // "打印…": the print dialog with a tab for the label (the code's side in
  // millimetres, the keyword and ID under it), then the label printed as
  // the PDF draws it. Failures are said in a box; the window stays.
  void 打印();
  // The printer of this window: the print dialog starts from what was
  // chosen last.
  QPrinter& 打印机();

  // What dragging the picture out carries: a PNG file of the shown code in
  // a temporary folder that lives as long as the window (its URL), and the
  // image itself. Nothing unless the code is current.
  std::unique_ptr<QMimeData> 拖出数据();

  // "批量生成…": the batch dialog, then the batch, run between the window's
  // events with a progress dialog, and its summary. No code is made by the
  // button while it runs.
  void 批量生成();
  // The batch running now, if any.
  批量运行器* 批量() noexcept { return 批量_.get(); }

  // "设置…": the modal settings dialog; what it accepts is kept and used.
  void 打开设置();
  void 打印机校准();

  // The hint's one click: keyword and ID are percent-encoded from now on.
  void 开启转义();

  bool 请求中() const noexcept { return 请求中_; }
  // A code is shown and the boxes, level and settings still ask for it.
  bool 二维码为当前() const;
  // A code is shown but a click now would encode something else.
  bool 二维码已过时() const;
  const 商店设置& 设置() const noexcept { return 设置_; }
  // The shown code, current or not.
  const std::optional<所示二维码>& 所示() const noexcept { return 所示_; }

  // The controls, in stacking order: later ones lie above earlier ones.
  QLineEdit 编辑框1{this};  // keyword
  QLineEdit 编辑框2{this};  // item ID
  // The two fixed texts the click reads. They sit inside the picture area,
  // so they are kept hidden beneath the picture box: drawn over the code
  // they would break its scan.
  QLineEdit 编辑框4{this};  // "&gid="
  QLineEdit 编辑框3{this};  // the search address
  QLabel 图片框1{this};
  // Inside the empty picture: where its menu is. Gone once a code shows.
  QLabel 空图提示{&图片框1};
  QLabel 标签1{this};
  QComboBox 组合框1{this};
  QPushButton 按钮1{this};

  // The strip under the button row. First the way into a batch, always
  // there; then the out-of-date note, or else the shop's address the codes
  // open. On the right one sentence,
  // the most pressing: characters that change the address (with
  // "原样到达店铺", which turns escaping on), a shown code made from a box's starter text or an item
  // ID that is not all digits, or the built-in example host (with "设置…").
  QPushButton 批量按钮{this};
  QLabel 过时说明{this};
  QLabel 网址说明{this};
  QLabel 字符提示{this};
  QPushButton 转义按钮{this};
  QLabel 注意说明{this};
  QLabel 示例网址提示{this};
  QPushButton 设置按钮{this};

  // Window actions, so their shortcuts work wherever the focus is; the
  // picture's context menu shows them.
  QAction 复制动作{QStringLiteral("复制图片"), this};
  QAction 保存动作{QStringLiteral("保存图片…"), this};
  QAction 打印动作{QStringLiteral("打印…"), this};
  QAction 批量动作{QStringLiteral("批量生成…"), this};
  QAction 校准动作{QStringLiteral("打印机校准…"), this};
  QAction 设置动作{QStringLiteral("设置…"), this};
  QMenu 图片菜单{this};

  // A warning mark inside the box whose text holds such a character; a
  // click on it turns escaping on, as the hint's link does.
  QAction 关键词警告{this};
  QAction 宝贝ID警告{this};

 protected:
  // Ctrl+C in a box without a selection copies the code, not nothing; a
  // drag that starts on the picture takes the code out.
  bool eventFilter(QObject* 对象, QEvent* 事件) override;
  // Closing while a batch runs asks first; what was made is kept.
  void closeEvent(QCloseEvent* 事件) override;

 private:
  using 请求 = 二维码请求;

  请求 当前请求() const;
  bool 拖动图片(QEvent* 事件);
  void 应用设置(const 商店设置& 设置);
  // Brings the picture, the note, the hint and the actions in line with
  // the boxes, the settings and the shown code.
  void 刷新状态();
  void 刷新提示();
  void 刷新网址();
  // The first click into a box that still holds its starter text selects
  // it all, so typing replaces it.
  bool 选中起始文字(QLineEdit& 框, QEvent* 事件);
  // What the shown code warns of: starter texts it was made from, an item
  // ID that is not all digits. Empty when nothing.
  QString 注意事项() const;
  void 批量已结束(const 批量结果& 结果);
  QString 补充说明(const platform::failure_report& 报告, const 请求& 请求内容) const;

  商店设置 设置_;
  std::optional<所示二维码> 所示_;
  bool 请求中_ = false;
  std::optional<QPoint> 按下处_;             // of a drag that may start on the picture
  std::unique_ptr<QTemporaryDir> 拖出目录_;  // made at the first drag
  std::unique_ptr<批量运行器> 批量_;
  std::unique_ptr<QPrinter> 打印机_;  // made at the first print
  // Per box: the first click since it took the focus has been seen.
  bool 关键词已点过_ = false;
  bool 宝贝ID已点过_ = false;
};
