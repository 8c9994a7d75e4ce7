// The window's first minute with a seller: the starter texts, the shop's
// address in view, item IDs as they are pasted, Qt's own buttons in
// Chinese, and every text of the strip under the button row whole.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

namespace {

const QString 示例句 = QStringLiteral("网址还是示例 m.example.com，扫码打不开店铺");

// The strip's own controls, none of the specified ones.
std::vector<const QWidget*> 说明栏(const 主窗口类& 窗口) {
  return {&窗口.批量按钮, &窗口.过时说明, &窗口.网址说明,     &窗口.字符提示,
          &窗口.转义按钮, &窗口.注意说明, &窗口.示例网址提示, &窗口.设置按钮};
}

// Each label shown in the strip and the level's caption: one line, whole.
void 检查文字完整(const 主窗口类& 窗口) {
  std::vector<const QLabel*> 标签 = {&窗口.标签1};
  for (const QWidget* 控件 : 说明栏(窗口))
    if (const auto* 一个 = qobject_cast<const QLabel*>(控件); 一个 != nullptr && 一个->isVisible())
      标签.push_back(一个);
  for (const QLabel* 一个 : 标签) {
    SCOPED_TRACE(utf8(一个->objectName()) + ": " + utf8(一个->text()));
    EXPECT_FALSE(一个->wordWrap());
    EXPECT_FALSE(一个->text().contains(QChar(0x2026)));  // not elided
    EXPECT_LE(一个->fontMetrics().horizontalAdvance(一个->text()), 一个->contentsRect().width());
    EXPECT_GE(一个->font().pixelSize(), 9);
  }
  for (const QPushButton* 按钮 : {&窗口.批量按钮, &窗口.转义按钮, &窗口.设置按钮})
    if (按钮->isVisible()) {
      EXPECT_LE(按钮->fontMetrics().horizontalAdvance(按钮->text()), 按钮->width() - 8);
    }
}

TEST_F(窗口测试, TheExampleHostIsSaidUntilTheShopsHostIsSet) {
  // The sentence names the host, in the host's place.
  EXPECT_EQ(窗口.网址说明.text(), QStringLiteral("http://m.example.com"));
  EXPECT_FALSE(窗口.网址说明.isVisible());
  EXPECT_TRUE(窗口.示例网址提示.isVisible());
  EXPECT_EQ(窗口.示例网址提示.text(), 示例句);
  ASSERT_TRUE(窗口.设置按钮.isVisible());
  EXPECT_EQ(窗口.设置按钮.text(), QStringLiteral("设置…"));
  检查文字完整(窗口);

  // The button opens the settings; a host typed with https shows https in
  // the list before OK.
  ASSERT_TRUE(操作设置对话框([this] { QTest::mouseClick(&窗口.设置按钮, Qt::LeftButton); },
                             [](设置对话框& 对话框) {
                               EXPECT_TRUE(对话框.主机框.hasSelectedText());
                               对话框.主机框.clear();
                               键入(对话框.主机框, QStringLiteral("https://m.myshop.cn"));
                               EXPECT_EQ(对话框.协议框.currentText(), QStringLiteral("https"));
                               对话框.按钮组.button(QDialogButtonBox::Ok)->click();
                             }));
  QApplication::processEvents();
  EXPECT_FALSE(窗口.示例网址提示.isVisible());
  EXPECT_FALSE(窗口.设置按钮.isVisible());
  EXPECT_EQ(窗口.网址说明.text(), QStringLiteral("https://m.myshop.cn"));
  EXPECT_TRUE(窗口.网址说明.isVisible());
  检查文字完整(窗口);

  // Back to the example, back comes the sentence.
  ASSERT_TRUE(操作设置对话框([this] { 窗口.打开设置(); },
                             [](设置对话框& 对话框) {
                               对话框.按钮组.button(QDialogButtonBox::RestoreDefaults)->click();
                               对话框.按钮组.button(QDialogButtonBox::Ok)->click();
                             }));
  QApplication::processEvents();
  EXPECT_TRUE(窗口.示例网址提示.isVisible());
}

struct 起始格 {
  QString 关键词;
  QString 宝贝ID;
  QString 说明;  // under the button row once the code is made; empty for none
};

TEST_F(窗口测试, ACodeMadeFromAStarterTextSaysSo) {
  const 起始格 表[] = {
      {QStringLiteral("这里填关键词"), QStringLiteral("这里输入宝贝ID"),
       QStringLiteral("二维码里还是提示文字，请填写关键词和宝贝ID")},
      {QStringLiteral("这里填关键词运动鞋"), QStringLiteral("600123"),
       QStringLiteral("二维码里有提示文字“这里填关键词”，请填写关键词")},
      {QStringLiteral("运动鞋"), QStringLiteral("这里输入宝贝ID600123"),
       QStringLiteral("二维码里有提示文字“这里输入宝贝ID”，请填写宝贝ID")},
      {QStringLiteral("运动鞋"), QStringLiteral("600123"), QString()},
  };
  for (const 起始格& 格 : 表) {
    SCOPED_TRACE(utf8(格.关键词 + QStringLiteral(" / ") + 格.宝贝ID));
    窗口.编辑框1.setText(格.关键词);
    窗口.编辑框2.setText(格.宝贝ID);
    QApplication::processEvents();
    点击按钮();
    ASSERT_TRUE(窗口.二维码为当前());
    EXPECT_EQ(窗口.注意说明.isVisible(), !格.说明.isEmpty());
    if (!格.说明.isEmpty()) {
      EXPECT_EQ(窗口.注意说明.text(), 格.说明);
      // The more pressing sentence stands alone.
      EXPECT_FALSE(窗口.示例网址提示.isVisible());
    } else {
      EXPECT_TRUE(窗口.示例网址提示.isVisible());
    }
    检查文字完整(窗口);
  }
}

TEST_F(窗口测试, TheStarterTextIsSelectedWhenTheBoxTakesTheFocus) {
  窗口.按钮1.setFocus();
  QApplication::processEvents();
  for (QLineEdit* 框 : {&窗口.编辑框2, &窗口.编辑框1}) {
    SCOPED_TRACE(utf8(框->text()));
    // A click places no cursor in the starter text: it selects all of it.
    QTest::mouseClick(框, Qt::LeftButton, {}, QPoint(框->width() - 30, 框->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(框->hasFocus());
    EXPECT_EQ(框->selectedText(), 框->text());
    键入(*框, QStringLiteral("7"));
    EXPECT_EQ(框->text(), QStringLiteral("7"));
  }
  // Text of the seller's own is left alone by a click.
  窗口.按钮1.setFocus();
  QApplication::processEvents();
  QTest::mouseClick(&窗口.编辑框1, Qt::LeftButton, {}, QPoint(窗口.编辑框1.width() - 30, 16));
  QApplication::processEvents();
  EXPECT_FALSE(窗口.编辑框1.hasSelectedText());
}

struct 宝贝ID格 {
  QString 输入;
  std::string 编码;  // the ID the code carries
  bool 警告;         // "not all digits"
};

TEST_F(窗口测试, TheItemIdIsTrimmedAndAnIdNotAllDigitsIsWarnedOf) {
  const 宝贝ID格 表[] = {
      {QStringLiteral(" 600123456789 "), "600123456789", false},
      {QStringLiteral("\t600123\u3000"), "600123", false},
      {QStringLiteral("60O123"), "60O123", true},
      {QStringLiteral(" ６００１２３ "), "６００１２３", true},  // typed with a Chinese input method
  };
  窗口.编辑框1.setText(QStringLiteral("运动鞋"));
  for (const 宝贝ID格& 格 : 表) {
    SCOPED_TRACE(utf8(格.输入));
    窗口.编辑框2.setText(格.输入);
    QApplication::processEvents();
    // Said while typing, before any code.
    EXPECT_EQ(窗口.注意说明.isVisible(), 格.警告);
    if (格.警告) {
      EXPECT_EQ(窗口.注意说明.text(), QStringLiteral("宝贝ID不全是数字，请核对"));
    }
    点击按钮();
    ASSERT_TRUE(窗口.二维码为当前());  // a warning, not a refusal
    EXPECT_EQ(扫描图片(), 期望内容(QStringLiteral("运动鞋"), QString::fromStdString(格.编码)));
    EXPECT_EQ(窗口.所示()->宝贝ID, QString::fromStdString(格.编码));
  }
}

TEST_F(窗口测试, TheEmptyPictureSaysWhereItsMenuIs) {
  ASSERT_TRUE(窗口.空图提示.isVisible());
  EXPECT_TRUE(窗口.空图提示.text().contains(QStringLiteral("在这里点右键：复制、保存、打印、设置")));
  EXPECT_TRUE(窗口.空图提示.text().contains(QStringLiteral("点左下角的“批量生成…”")));
  EXPECT_TRUE(QRect(QPoint(0, 0), 窗口.图片框1.size()).contains(窗口.空图提示.geometry()));
  // Whole: every line fits the picture's width.
  for (const QString& 行 : 窗口.空图提示.text().split(u'\n'))
    EXPECT_LE(窗口.空图提示.fontMetrics().horizontalAdvance(行), 窗口.图片框1.width()) << utf8(行);
  点击按钮();
  EXPECT_FALSE(窗口.空图提示.isVisible());
  EXPECT_FALSE(扫描图片().empty());
}

TEST_F(窗口测试, TheOutOfDateNoteAndTheLevelCaptionAreWhole) {
  点击按钮();
  键入(窗口.编辑框1, QStringLiteral("鞋"));
  QApplication::processEvents();
  ASSERT_TRUE(窗口.过时说明.isVisible());
  EXPECT_FALSE(窗口.网址说明.isVisible());
  检查文字完整(窗口);
}

TEST_F(窗口测试, TheStripCoversNoSpecifiedControl) {
  const QWidget* const 原控件[] = {&窗口.编辑框1, &窗口.编辑框2, &窗口.图片框1,
                                   &窗口.标签1,   &窗口.组合框1, &窗口.按钮1};
  for (const QWidget* 新 : 说明栏(窗口)) {
    SCOPED_TRACE(utf8(新->objectName()));
    EXPECT_TRUE(窗口.rect().contains(新->geometry()));
    for (const QWidget* 原 : 原控件) EXPECT_FALSE(新->geometry().intersects(原->geometry())) << utf8(原->objectName());
  }
}

TEST(Qt译文, QtsOwnButtonsSpeakChinese) {
  QMessageBox 框(QMessageBox::Question, QStringLiteral("批量生成"), QStringLiteral("?"),
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Save);
  EXPECT_EQ(框.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
  EXPECT_EQ(框.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
  EXPECT_EQ(框.button(QMessageBox::Yes)->text().left(1), QStringLiteral("是"));
  EXPECT_EQ(框.button(QMessageBox::No)->text().left(1), QStringLiteral("否"));
  EXPECT_EQ(框.button(QMessageBox::Save)->text().left(2), QStringLiteral("保存"));
}

}  // namespace
