#pragma once
// A shown, active main window with the window's own event pump installed,
// made on fresh (temporary) settings, and helpers to drive what it opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "app/settings_dialog.h"

// Failures show Qt texts as text.
inline void PrintTo(const QString& 文本, std::ostream* 流) { *流 << '"' << 文本.toStdString() << '"'; }

// Empties the test program's settings; made before a fixture's window, so
// every window starts on the defaults.
struct 清空设置 {
  清空设置();
};

class 窗口测试 : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Clicks 按钮1 with the mouse and lets the window settle.
  void 点击按钮();

  // What zbar reads from the window's picture area, in UTF-8 (empty when
  // it finds no single code).
  std::string 扫描图片();

  清空设置 清空_;
  主窗口类 窗口;
};

// Types the text into the box as a user does: ASCII on the keyboard, every
// other character committed by an input method, the way Chinese arrives.
void 键入(QLineEdit& 框, const QString& 文本);

// The UTF-8 form of a Qt text, to compare with what zbar reads.
std::string utf8(const QString& 文本);

// The module's GBK form of a UTF-8 literal.
std::string gbk(std::string_view utf8);

// The text a click with these two boxes encodes, in UTF-8.
std::string 期望内容(const QString& 关键词, const QString& 宝贝ID);

// What zbar reads from an image (empty when it finds no single code).
std::string 扫描(const QImage& 图像);

// A failure box as the user saw it.
struct 所见异常框 {
  bool 出现 = false;
  QString 标题;
  QString 文本;
  QString 补充;
  QMessageBox::Icon 图标 = QMessageBox::NoIcon;
  bool 只有确定 = false;
  bool 无所有者 = false;
  bool 程序模态 = false;
  QPoint 中心;  // of its frame, on the screen
};

enum class 关闭方式 { 确定, 关闭按钮 };

// Runs 动作; the first message box that opens meanwhile is read and closed
// (by OK or as the title bar's close button does).
所见异常框 读取并关闭异常框(const std::function<void()>& 动作, 关闭方式 方式 = 关闭方式::确定);

// Runs 动作; the first modal window of type T that shows meanwhile is
// handed to 找到, which must close it. False when none showed.
template <typename T>
bool 操作模态窗口(const std::function<void()>& 动作, const std::function<void(T&)>& 找到) {
  bool 出现 = false;
  QTimer 计时器;
  QObject::connect(&计时器, &QTimer::timeout, [&] {
    auto* const 窗 = dynamic_cast<T*>(QApplication::activeModalWidget());
    if (窗 == nullptr || !窗->isVisible()) return;
    计时器.stop();
    出现 = true;
    找到(*窗);
  });
  计时器.start(5);
  动作();
  计时器.stop();
  return 出现;
}

// Runs 打开, which shows the settings dialog modally, and hands the dialog
// to 操作 once it is shown; 操作 must close it (OK, Cancel or otherwise).
// False when no dialog showed.
bool 操作设置对话框(const std::function<void()>& 打开, const std::function<void(设置对话框&)>& 操作);
