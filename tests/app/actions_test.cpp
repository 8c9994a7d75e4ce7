// The picture's context menu and the window's shortcuts: which entries
// there are, when they can be used, what copying puts on the clipboard,
// and Enter in the boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <vector>

#include "window_fixture.h"

namespace {

std::vector<QAction*> 菜单项(const QMenu& 菜单) {
  std::vector<QAction*> 项;
  for (QAction* 动作 : 菜单.actions())
    if (!动作->isSeparator()) 项.push_back(动作);
  return 项;
}

// Through the window, as the platform delivers it, so Qt makes the context
// menu event of the right button itself.
void 右击(QWidget& 窗口, const QWidget& 控件, QPoint 位置) {
  QTest::mouseClick(窗口.windowHandle(), Qt::RightButton, {}, 控件.mapTo(&窗口, 位置));
  QApplication::processEvents();
}

TEST_F(窗口测试, ThePicturesMenuHoldsItsEntriesWithTheirShortcuts) {
  const std::vector<QAction*> 项 = 菜单项(窗口.图片菜单);
  ASSERT_EQ(项.size(), 6u);
  const QString 文本[] = {QStringLiteral("复制图片"),  QStringLiteral("保存图片…"),   QStringLiteral("打印…"),
                          QStringLiteral("批量生成…"), QStringLiteral("打印机校准…"), QStringLiteral("设置…")};
  const QKeySequence 快捷键[] = {QKeySequence(Qt::CTRL | Qt::Key_C),
                                 QKeySequence(Qt::CTRL | Qt::Key_S),
                                 QKeySequence(Qt::CTRL | Qt::Key_P),
                                 QKeySequence(Qt::CTRL | Qt::Key_B),
                                 QKeySequence(),
                                 QKeySequence(Qt::CTRL | Qt::Key_Comma)};
  for (std::size_t i = 0; i < 项.size(); ++i) {
    SCOPED_TRACE(utf8(文本[i]));
    EXPECT_EQ(项[i]->text(), 文本[i]);
    EXPECT_EQ(项[i]->shortcut(), 快捷键[i]);
    // On the window, so the shortcut works wherever the focus is.
    EXPECT_TRUE(窗口.actions().contains(项[i]));
    EXPECT_EQ(项[i]->shortcutContext(), Qt::WindowShortcut);
  }
}

TEST_F(窗口测试, ARightClickOnThePictureOpensItsMenu) {
  右击(窗口, 窗口.图片框1, QPoint(250, 250));
  EXPECT_TRUE(窗口.图片菜单.isVisible());
  窗口.图片菜单.hide();
  // Nowhere else.
  右击(窗口, 窗口.按钮1, QPoint(10, 10));
  QApplication::processEvents();
  EXPECT_FALSE(窗口.图片菜单.isVisible());
}

TEST_F(窗口测试, EntriesThatTakeTheCodeWaitForOne) {
  EXPECT_FALSE(窗口.复制动作.isEnabled());
  EXPECT_FALSE(窗口.保存动作.isEnabled());
  EXPECT_FALSE(窗口.打印动作.isEnabled());
  EXPECT_TRUE(窗口.设置动作.isEnabled());
  EXPECT_TRUE(窗口.批量动作.isEnabled());  // a batch needs no shown code
  点击按钮();
  EXPECT_TRUE(窗口.复制动作.isEnabled());
  EXPECT_TRUE(窗口.设置动作.isEnabled());
}

// The clipboard holds the code's image and its text, or nothing from us.
struct 剪贴板内容 {
  std::string 图像读出;  // what zbar reads from the image
  QString 文本;
  bool 有图像 = false;
};

剪贴板内容 读剪贴板() {
  const QMimeData* const 数据 = QGuiApplication::clipboard()->mimeData();
  剪贴板内容 内容;
  if (数据 == nullptr) return 内容;
  内容.有图像 = 数据->hasImage();
  if (内容.有图像) 内容.图像读出 = 扫描(qvariant_cast<QImage>(数据->imageData()));
  内容.文本 = 数据->text();
  return 内容;
}

TEST_F(窗口测试, CopyFromTheMenuPutsTheShownCodeAndItsText) {
  键入(窗口.编辑框1, QStringLiteral("雨靴"));
  点击按钮();
  const std::string 期望 = 期望内容(窗口.编辑框1.text(), 窗口.编辑框2.text());
  QGuiApplication::clipboard()->clear();

  右击(窗口, 窗口.图片框1, QPoint(100, 400));
  ASSERT_TRUE(窗口.图片菜单.isVisible());
  QTest::mouseClick(&窗口.图片菜单, Qt::LeftButton, {}, 窗口.图片菜单.actionGeometry(&窗口.复制动作).center());
  QApplication::processEvents();

  const 剪贴板内容 内容 = 读剪贴板();
  ASSERT_TRUE(内容.有图像);
  EXPECT_EQ(内容.图像读出, 期望);
  EXPECT_EQ(utf8(内容.文本), 期望);
  // The symbol as the module drew it, not a picture of the screen.
  const QImage 图像 = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
  EXPECT_EQ(图像.size(), QSize(500, 500));
  EXPECT_EQ(图像.convertToFormat(QImage::Format_RGB32),
            窗口.图片框1.pixmap().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(窗口测试, CtrlCCopiesTheCodeWhereverTheFocusIs) {
  点击按钮();
  const std::string 期望 = 期望内容(窗口.编辑框1.text(), 窗口.编辑框2.text());
  for (QWidget* 焦点 : std::initializer_list<QWidget*>{&窗口.编辑框1, &窗口.编辑框2, &窗口.按钮1, &窗口.组合框1}) {
    SCOPED_TRACE(utf8(焦点->objectName()));
    QGuiApplication::clipboard()->clear();
    焦点->setFocus();
    QTest::keyClick(焦点, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    const 剪贴板内容 内容 = 读剪贴板();
    EXPECT_EQ(内容.图像读出, 期望);
    EXPECT_EQ(utf8(内容.文本), 期望);
  }
}

TEST_F(窗口测试, CtrlCWithTextSelectedInABoxCopiesThatText) {
  点击按钮();
  QGuiApplication::clipboard()->clear();
  窗口.编辑框1.setFocus();
  窗口.编辑框1.setSelection(3, 3);  // 关键词
  QTest::keyClick(&窗口.编辑框1, Qt::Key_C, Qt::ControlModifier);
  QApplication::processEvents();
  const 剪贴板内容 内容 = 读剪贴板();
  EXPECT_FALSE(内容.有图像);
  EXPECT_EQ(内容.文本, QStringLiteral("关键词"));
}

TEST_F(窗口测试, CtrlCommaOpensTheSettings) {
  for (QWidget* 焦点 : std::initializer_list<QWidget*>{&窗口.编辑框1, &窗口.按钮1}) {
    SCOPED_TRACE(utf8(焦点->objectName()));
    // Back from the dialog, as a window manager would bring it.
    窗口.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&窗口));
    焦点->setFocus();
    EXPECT_TRUE(操作设置对话框([&] { QTest::keyClick(焦点, Qt::Key_Comma, Qt::ControlModifier); },
                               [](设置对话框& 对话框) { 对话框.reject(); }));
  }
}

TEST_F(窗口测试, EnterInEitherBoxMakesTheCodeAsTheButtonDoes) {
  窗口.编辑框1.clear();
  键入(窗口.编辑框1, QStringLiteral("蓝牙 耳机"));
  QTest::keyClick(&窗口.编辑框1, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(扫描图片(), 期望内容(QStringLiteral("蓝牙 耳机"), QStringLiteral("这里输入宝贝ID")));

  窗口.编辑框2.setFocus();
  窗口.编辑框2.clear();
  键入(窗口.编辑框2, QStringLiteral("600123456789"));
  QTest::keyClick(&窗口.编辑框2, Qt::Key_Enter, Qt::KeypadModifier);
  QApplication::processEvents();
  EXPECT_EQ(扫描图片(), 期望内容(QStringLiteral("蓝牙 耳机"), QStringLiteral("600123456789")));
  // The focus stays where the user types.
  EXPECT_TRUE(窗口.编辑框2.hasFocus());
}

}  // namespace
