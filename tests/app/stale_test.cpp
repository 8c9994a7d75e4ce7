// A shown code that no longer matches what a click would encode is marked
// out of date: faint, with a note beside it, and it cannot be copied.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <functional>

#include "window_fixture.h"

namespace {

// The mean grey of the picture area: higher is fainter.
double 平均灰度(QWidget& 窗口, const QRect& 区域) {
  const QImage 图 = 窗口.grab(区域).toImage().convertToFormat(QImage::Format_Grayscale8);
  double 和 = 0;
  for (int y = 0; y < 图.height(); ++y) {
    const uchar* 行 = 图.constScanLine(y);
    for (int x = 0; x < 图.width(); ++x) 和 += 行[x];
  }
  return 和 / (图.width() * 图.height());
}

struct 改动格 {
  const char* 说明;
  std::function<void(主窗口类&)> 改动;
};

TEST_F(窗口测试, AnyChangeOfWhatAClickEncodesMarksTheCodeOutOfDate) {
  const 改动格 表[] = {
      {"typing in the keyword box", [](主窗口类& w) { 键入(w.编辑框1, QStringLiteral("鞋")); }},
      {"typing in the item-ID box", [](主窗口类& w) { 键入(w.编辑框2, QStringLiteral("7")); }},
      {"clearing the keyword box", [](主窗口类& w) { w.编辑框1.clear(); }},
      {"another level", [](主窗口类& w) { w.组合框1.setCurrentIndex(2); }},
  };
  for (const 改动格& 格 : 表) {
    SCOPED_TRACE(格.说明);
    点击按钮();
    ASSERT_TRUE(窗口.二维码为当前());
    EXPECT_FALSE(窗口.过时说明.isVisible());
    const double 当前灰度 = 平均灰度(窗口, 窗口.图片框1.geometry());

    格.改动(窗口);
    QApplication::processEvents();
    EXPECT_TRUE(窗口.二维码已过时());
    EXPECT_TRUE(窗口.过时说明.isVisible());
    EXPECT_EQ(窗口.过时说明.text(), QStringLiteral("图片已过时，请重新生成"));
    EXPECT_GT(平均灰度(窗口, 窗口.图片框1.geometry()), 当前灰度 + 20);
    EXPECT_FALSE(窗口.复制动作.isEnabled());

    // Copying is refused: the clipboard keeps what it had.
    QGuiApplication::clipboard()->setText(QStringLiteral("之前"));
    窗口.编辑框1.setFocus();
    QTest::keyClick(&窗口.编辑框1, Qt::Key_C, Qt::ControlModifier);
    窗口.复制图片();
    QApplication::processEvents();
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("之前"));

    // The next click makes it current again.
    点击按钮();
    EXPECT_TRUE(窗口.二维码为当前());
    EXPECT_FALSE(窗口.过时说明.isVisible());
    EXPECT_EQ(扫描图片(), 期望内容(窗口.编辑框1.text(), 窗口.编辑框2.text()));
    窗口.组合框1.setCurrentIndex(0);
  }
}

TEST_F(窗口测试, UndoingTheChangeMakesTheCodeCurrentAgain) {
  点击按钮();
  const QImage 当前图 = 窗口.grab(窗口.图片框1.geometry()).toImage();
  窗口.编辑框1.setFocus();
  QTest::keyClick(&窗口.编辑框1, Qt::Key_X);
  EXPECT_TRUE(窗口.二维码已过时());
  QTest::keyClick(&窗口.编辑框1, Qt::Key_Backspace);
  EXPECT_TRUE(窗口.二维码为当前());
  EXPECT_FALSE(窗口.过时说明.isVisible());
  EXPECT_EQ(窗口.grab(窗口.图片框1.geometry()).toImage(), 当前图);
  EXPECT_TRUE(窗口.复制动作.isEnabled());
}

TEST_F(窗口测试, NothingIsMarkedBeforeTheFirstCode) {
  键入(窗口.编辑框1, QStringLiteral("鞋"));
  EXPECT_FALSE(窗口.二维码已过时());
  EXPECT_FALSE(窗口.二维码为当前());
  EXPECT_FALSE(窗口.过时说明.isVisible());
  EXPECT_TRUE(窗口.图片框1.pixmap().isNull());
}

// The note and the hint live in the free strip under the button row: they
// cover neither the code nor any control.
TEST_F(窗口测试, NoteAndHintCoverNoControl) {
  点击按钮();
  键入(窗口.编辑框1, QStringLiteral("#"));
  键入(窗口.编辑框2, QStringLiteral("&"));
  QApplication::processEvents();
  const QWidget* const 新控件[] = {&窗口.批量按钮, &窗口.过时说明, &窗口.字符提示, &窗口.转义按钮};
  const QWidget* const 原控件[] = {&窗口.编辑框1, &窗口.编辑框2, &窗口.图片框1,
                                   &窗口.标签1,   &窗口.组合框1, &窗口.按钮1};
  for (const QWidget* 新 : 新控件) {
    SCOPED_TRACE(utf8(新->objectName()));
    EXPECT_TRUE(新->isVisible());
    EXPECT_TRUE(窗口.rect().contains(新->geometry()));
    for (const QWidget* 原 : 原控件) EXPECT_FALSE(新->geometry().intersects(原->geometry())) << utf8(原->objectName());
    // Nor one another.
    for (const QWidget* 另 : 新控件)
      if (另 != 新) EXPECT_FALSE(新->geometry().intersects(另->geometry())) << utf8(另->objectName());
  }
}

}  // namespace
