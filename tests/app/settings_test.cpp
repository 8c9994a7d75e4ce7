// "设置…": the shop's host and scheme and the escaping of keyword and ID,
// kept between runs; and the hint that offers escaping when a keyword or
// ID holds a character that changes the address.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include "window_fixture.h"

namespace {

void 填写并确定(设置对话框& 对话框, const QString& 主机, int 协议, bool 转义) {
  对话框.主机框.setText(主机);
  对话框.协议框.setCurrentIndex(协议);
  对话框.转义框.setChecked(转义);
  对话框.按钮组.button(QDialogButtonBox::Ok)->click();
}

// Settings stored by an earlier version keep applying: every value goes
// under the key it always had.
TEST(设置键, EachValueKeepsItsKeyOnDisk) {
  const 清空设置 清空;
  using 项 = 窗口设置::项;
  const std::pair<项, const char*> 各项[] = {
      {项::保存格式, "save/format"},    {项::保存文件夹, "save/folder"},      {项::保存标题, "save/caption"},
      {项::打印边长, "print/size"},     {项::打印标题, "print/caption"},      {项::批量格式, "batch/format"},
      {项::批量模板, "batch/template"}, {项::批量标题, "batch/caption"},      {项::批量裁切线, "batch/cutmarks"},
      {项::批量编码, "batch/encoding"}, {项::清单文件夹, "batch/listfolder"},
  };
  int 值 = 0;
  for (const auto& [哪项, 键] : 各项) {
    窗口设置().存(哪项, ++值);
    EXPECT_EQ(QSettings().value(QLatin1String(键)).toInt(), 值) << 键;
    QSettings().setValue(QLatin1String(键), ++值);
    EXPECT_EQ(窗口设置().值(哪项).toInt(), 值) << 键;
  }
  窗口设置().存(QStringLiteral("save"), 窗口设置::大小项::单位, QStringLiteral("mm"));
  EXPECT_EQ(QSettings().value(QStringLiteral("save/unit")).toString(), QStringLiteral("mm"));
  窗口设置().存(QStringLiteral("/tmp/商品 1.csv"), 窗口设置::清单项::指定列, QStringLiteral("keyword=B"));
  EXPECT_EQ(QSettings().value(QStringLiteral("lists/%2Ftmp%2F%E5%95%86%E5%93%81%201.csv/columns")).toString(),
            QStringLiteral("keyword=B"));
}

TEST_F(窗口测试, SettingsAreUsedAndKeptForTheNextRun) {
  ASSERT_TRUE(操作设置对话框([this] { 窗口.设置动作.trigger(); },
                             [](设置对话框& 对话框) {
                               EXPECT_EQ(对话框.主机框.text(), QStringLiteral("m.example.com"));
                               EXPECT_EQ(对话框.协议框.currentText(), QStringLiteral("http"));
                               EXPECT_FALSE(对话框.转义框.isChecked());
                               填写并确定(对话框, QStringLiteral(" https://shop.example.com:8443/ "), 0, true);
                             }));
  const QString 前缀 = QStringLiteral("https://shop.example.com:8443/search_result.html?search_key=");
  EXPECT_EQ(窗口.编辑框3.text(), 前缀);
  EXPECT_TRUE(窗口.设置().转义);

  // Kept in the test's own folder, never in the user's.
  const QString 文件 = QSettings().fileName();
  EXPECT_FALSE(文件.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))) << utf8(文件);
  EXPECT_FALSE(文件.startsWith(QDir::homePath())) << utf8(文件);

  主窗口类 下次;
  EXPECT_EQ(下次.编辑框3.text(), 前缀);
  EXPECT_EQ(下次.设置(), 窗口.设置());
  EXPECT_EQ(下次.设置().地址.主机, "shop.example.com:8443");
}

TEST_F(窗口测试, TheListGivesTheSchemeWhenTheHostHasNone) {
  ASSERT_TRUE(
      操作设置对话框([this] { 窗口.打开设置(); },
                     [](设置对话框& 对话框) { 填写并确定(对话框, QStringLiteral("shop.example.com"), 1, false); }));
  EXPECT_EQ(窗口.编辑框3.text(), QStringLiteral("https://shop.example.com/search_result.html?search_key="));
  点击按钮();
  EXPECT_EQ(扫描图片(), "https://shop.example.com/search_result.html?search_key=" + utf8(窗口.编辑框1.text()) +
                            "&gid=" + utf8(窗口.编辑框2.text()));
}

struct 拒绝格 {
  QString 主机;
  QString 说明;
};

TEST_F(窗口测试, ARefusedHostSaysWhyAndChangesNothing) {
  const 拒绝格 表[] = {
      {QString(), QStringLiteral("请填写商店的主机名。")},
      {QStringLiteral("shop example.com"), QStringLiteral("主机名中不能有空格。")},
      {QStringLiteral("shop.example.com/search"),
       QStringLiteral("只填主机名，不要路径、“?”或“#”：搜索页的路径由本工具加上。")},
      {QStringLiteral("ftp://shop.example.com"), QStringLiteral("只能以 http:// 或 https:// 开头。")},
      {QStringLiteral("2001:db8::1"), QStringLiteral("IPv6 地址须写在方括号中，例如 [2001:db8::1]。")},
  };
  点击按钮();
  for (const 拒绝格& 格 : 表) {
    SCOPED_TRACE(utf8(格.主机));
    ASSERT_TRUE(操作设置对话框([this] { 窗口.打开设置(); },
                               [&](设置对话框& 对话框) {
                                 填写并确定(对话框, 格.主机, 1, true);
                                 // Still open, with the reason under the field.
                                 EXPECT_TRUE(对话框.isVisible());
                                 EXPECT_TRUE(对话框.错误说明.isVisible());
                                 EXPECT_EQ(对话框.错误说明.text(), 格.说明);
                                 EXPECT_EQ(对话框.focusWidget(), &对话框.主机框);
                                 对话框.按钮组.button(QDialogButtonBox::Cancel)->click();
                               }));
    EXPECT_EQ(窗口.设置(), 商店设置{});
    EXPECT_EQ(窗口.编辑框3.text(), QStringLiteral("http://m.example.com/search_result.html?search_key="));
    EXPECT_TRUE(窗口.二维码为当前());
    EXPECT_FALSE(QSettings().contains(QStringLiteral("shop/host")));
  }
}

TEST_F(窗口测试, RestoreDefaultsInTheDialog) {
  商店设置 自定;
  自定.地址 = *解析主机("https://shop.example.com").地址;
  自定.地址.方案已写明 = false;
  自定.转义 = true;
  { 窗口设置().存(自定); }
  主窗口类 窗口2;
  ASSERT_EQ(窗口2.设置(), 自定);
  ASSERT_TRUE(操作设置对话框([&] { 窗口2.打开设置(); },
                             [](设置对话框& 对话框) {
                               对话框.按钮组.button(QDialogButtonBox::RestoreDefaults)->click();
                               对话框.按钮组.button(QDialogButtonBox::Ok)->click();
                             }));
  EXPECT_EQ(窗口2.设置(), 商店设置{});
  EXPECT_EQ(窗口设置().商店(), 商店设置{});
}

TEST_F(窗口测试, AStoredHostThatNoLongerPassesGivesTheDefault) {
  QSettings().setValue(QStringLiteral("shop/host"), QStringLiteral("shop example.com/x"));
  QSettings().setValue(QStringLiteral("shop/https"), true);
  主窗口类 窗口2;
  EXPECT_EQ(窗口2.编辑框3.text(), QStringLiteral("https://m.example.com/search_result.html?search_key="));
}

TEST_F(窗口测试, ChangingTheHostMarksTheCodeOutOfDate) {
  点击按钮();
  ASSERT_TRUE(
      操作设置对话框([this] { 窗口.打开设置(); },
                     [](设置对话框& 对话框) { 填写并确定(对话框, QStringLiteral("shop.example.com"), 0, false); }));
  EXPECT_TRUE(窗口.二维码已过时());
}

TEST_F(窗口测试, EscapingEncodesKeywordAndIdAsUtf8) {
  ASSERT_TRUE(操作设置对话框([this] { 窗口.打开设置(); },
                             [](设置对话框& 对话框) { 填写并确定(对话框, QStringLiteral("m.example.com"), 0, true); }));
  窗口.编辑框1.setText(QStringLiteral("雨靴 #1 a&b+c%"));
  窗口.编辑框2.setText(QStringLiteral("42#x"));
  点击按钮();
  EXPECT_EQ(扫描图片(),
            "http://m.example.com/search_result.html?search_key=%E9%9B%A8%E9%9D%B4%20%231%20a%26b%2Bc%25&gid=42%23x");
}

// --- The hint ---------------------------------------------------------

struct 提示格 {
  bool 在关键词中;
  QString 文本;
  QString 提示;
};

// The warning mark's button inside a box.
QToolButton* 警告按钮(QLineEdit& 框, QAction& 警告) {
  for (QToolButton* 按钮 : 框.findChildren<QToolButton*>())
    if (按钮->defaultAction() == &警告) return 按钮;
  return nullptr;
}

TEST_F(窗口测试, TheHintNamesTheCharacterAndWhatItDoes) {
  const 提示格 表[] = {
      {true, QStringLiteral("运动鞋#新款"), QStringLiteral("关键词中的“#”会让其后的内容连同宝贝ID一起丢失。")},
      {true, QStringLiteral("a&b"), QStringLiteral("关键词中的“&”会另起一个参数，关键词到它为止。")},
      {true, QStringLiteral("C++"), QStringLiteral("关键词中的“+”会被当成空格。")},
      {true, QStringLiteral("100%棉"), QStringLiteral("关键词中的“%”会被当成转义的开头。")},
      {false, QStringLiteral("42#7"), QStringLiteral("宝贝ID中的“#”会让其后的内容丢失。")},
      {false, QStringLiteral("7&x=1"), QStringLiteral("宝贝ID中的“&”会另起一个参数，宝贝ID到它为止。")},
  };
  const auto 位置 = [this] {
    QList<QRect> 全部;
    for (const QWidget* 控件 :
         std::initializer_list<const QWidget*>{&窗口.编辑框1, &窗口.编辑框2, &窗口.图片框1, &窗口.标签1, &窗口.组合框1,
                                               &窗口.按钮1, &窗口.编辑框3, &窗口.编辑框4})
      全部 << 控件->geometry();
    return 全部;
  };
  const QList<QRect> 之前 = 位置();
  for (const 提示格& 格 : 表) {
    SCOPED_TRACE(utf8(格.文本));
    QLineEdit& 框 = 格.在关键词中 ? 窗口.编辑框1 : 窗口.编辑框2;
    QLineEdit& 另一框 = 格.在关键词中 ? 窗口.编辑框2 : 窗口.编辑框1;
    另一框.setText(QStringLiteral("无"));
    框.clear();
    键入(框, 格.文本);
    QApplication::processEvents();
    EXPECT_TRUE(窗口.字符提示.isVisible());
    EXPECT_EQ(窗口.字符提示.text(), 格.提示);
    EXPECT_TRUE(窗口.转义按钮.isVisible());
    EXPECT_EQ(窗口.转义按钮.text(), QStringLiteral("原样到达店铺"));
    EXPECT_TRUE(警告按钮(框, 格.在关键词中 ? 窗口.关键词警告 : 窗口.宝贝ID警告)->isVisible());
    EXPECT_FALSE(警告按钮(另一框, 格.在关键词中 ? 窗口.宝贝ID警告 : 窗口.关键词警告)->isVisible());
    EXPECT_EQ(位置(), 之前);
    // Non-modal: typing goes on.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// A space is said as the page and the command line say it; Chinese and the
// ideographic space are no trouble.
TEST_F(窗口测试, ASpaceIsExplainedAndChineseGivesNoHint) {
  窗口.编辑框1.setText(QStringLiteral("运动鞋　2024-新款_v1.0~"));
  窗口.编辑框2.setText(QStringLiteral("600123456789"));
  QApplication::processEvents();
  EXPECT_FALSE(窗口.字符提示.isVisible());
  EXPECT_FALSE(窗口.转义按钮.isVisible());
  EXPECT_FALSE(警告按钮(窗口.编辑框1, 窗口.关键词警告)->isVisible());
  窗口.编辑框1.setText(QStringLiteral("rain boots"));
  QApplication::processEvents();
  EXPECT_TRUE(窗口.字符提示.isVisible());
  EXPECT_EQ(窗口.字符提示.text(), QStringLiteral("关键词中的空格可能让手机扫码只搜到空格前面的字。"));
  EXPECT_TRUE(窗口.转义按钮.isVisible());
  EXPECT_TRUE(警告按钮(窗口.编辑框1, 窗口.关键词警告)->isVisible());
  QTest::mouseClick(&窗口.转义按钮, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(窗口.字符提示.isVisible());
  点击按钮();
  EXPECT_EQ(扫描图片(), 期望内容(QStringLiteral("rain%20boots"), QStringLiteral("600123456789")));
}

TEST_F(窗口测试, OneClickOnTheHintTurnsEscapingOn) {
  窗口.编辑框2.setText(QStringLiteral("42"));
  点击按钮();
  窗口.编辑框1.setText(QStringLiteral("a#b"));
  QApplication::processEvents();
  ASSERT_TRUE(窗口.转义按钮.isVisible());
  QTest::mouseClick(&窗口.转义按钮, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(窗口.设置().转义);
  EXPECT_TRUE(QSettings().value(QStringLiteral("request/escape")).toBool());
  EXPECT_FALSE(窗口.字符提示.isVisible());
  EXPECT_FALSE(窗口.转义按钮.isVisible());
  EXPECT_TRUE(窗口.二维码已过时());
  点击按钮();
  EXPECT_EQ(扫描图片(), 期望内容(QStringLiteral("a%23b"), QStringLiteral("42")));
}

TEST_F(窗口测试, TheMarkInTheBoxTurnsEscapingOnToo) {
  窗口.编辑框2.setText(QStringLiteral("1+1"));
  QApplication::processEvents();
  QToolButton* const 按钮 = 警告按钮(窗口.编辑框2, 窗口.宝贝ID警告);
  ASSERT_NE(按钮, nullptr);
  ASSERT_TRUE(按钮->isVisible());
  EXPECT_EQ(按钮->toolTip(), QStringLiteral("宝贝ID中的“+”会被当成空格。点一下，关键词和宝贝ID原样到达店铺。"));
  QTest::mouseClick(按钮, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(窗口.设置().转义);
  EXPECT_FALSE(按钮->isVisible());
}

}  // namespace
