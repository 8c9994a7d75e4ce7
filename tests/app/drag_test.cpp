// Dragging the picture out: a PNG file of the shown code and the image,
// only while the code is current; the file's folder goes with the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "support/readers.h"
#include "support/decoders.h"
#include "window_fixture.h"

namespace {

std::string 扫描PNG文件(const QString& 路径) {
  QFile 文件(路径);
  if (!文件.open(QIODevice::ReadOnly)) return {};
  const QByteArray 内容 = 文件.readAll();
  return decoders::read_alike(gray_from_rgb(rgb_from_png(字节集(内容.begin(), 内容.end()))));
}

TEST_F(窗口测试, ADragCarriesAPngFileOfTheShownCodeAndItsImage) {
  窗口.编辑框1.setText(QStringLiteral("雨靴"));
  窗口.编辑框2.setText(QStringLiteral("600123"));
  点击按钮();
  const std::string 期望 = 期望内容(窗口.编辑框1.text(), 窗口.编辑框2.text());

  const std::unique_ptr<QMimeData> 数据 = 窗口.拖出数据();
  ASSERT_NE(数据, nullptr);
  ASSERT_EQ(数据->urls().size(), 1);
  const QUrl 网址 = 数据->urls().front();
  ASSERT_TRUE(网址.isLocalFile());
  const QFileInfo 文件(网址.toLocalFile());
  EXPECT_EQ(文件.fileName(), QStringLiteral("雨靴-600123.png"));
  EXPECT_EQ(扫描PNG文件(文件.filePath()), 期望);
  ASSERT_TRUE(数据->hasImage());
  EXPECT_EQ(扫描(qvariant_cast<QImage>(数据->imageData())), 期望);
  // Only the file: no temporary name is left beside it.
  EXPECT_EQ(文件.dir().entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(窗口测试, NoDragWithoutACurrentCode) {
  EXPECT_EQ(窗口.拖出数据(), nullptr);
  点击按钮();
  键入(窗口.编辑框2, QStringLiteral("9"));
  EXPECT_EQ(窗口.拖出数据(), nullptr);
}

TEST_F(窗口测试, ADragWithTheMouseStartsOnThePicture) {
  点击按钮();
  const QString 文件 = QUrl(窗口.拖出数据()->urls().front()).toLocalFile();
  ASSERT_TRUE(QFile::remove(文件));
  // On a real X server the drag runs until the button is let go or Escape.
  // On the offscreen platform it ends at once, and the timer goes with the window.
  QTimer::singleShot(50, &窗口, [] {
    if (QWidget* const 焦点 = QApplication::focusWidget()) QTest::keyClick(焦点, Qt::Key_Escape);
  });
  QTest::mousePress(&窗口.图片框1, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(&窗口.图片框1, QPoint(140, 140));
  QApplication::processEvents();
  EXPECT_TRUE(QFileInfo::exists(文件));
}

TEST(拖出, TheFilesFolderGoesWithTheWindow) {
  清空设置 清空;
  QString 文件夹;
  {
    主窗口类 窗口;
    窗口.show();
    窗口.生成二维码();
    const std::unique_ptr<QMimeData> 数据 = 窗口.拖出数据();
    ASSERT_NE(数据, nullptr);
    文件夹 = QFileInfo(数据->urls().front().toLocalFile()).absolutePath();
    EXPECT_TRUE(QFileInfo(文件夹).isDir());
  }
  EXPECT_FALSE(QFileInfo::exists(文件夹));
}

}  // namespace
