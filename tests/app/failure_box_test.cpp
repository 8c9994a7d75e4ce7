// The box a failed request shows, and the window that survives it: the
// same title, stop icon and three lines as ever, then the window stays
// open with what the user typed. The box is read and closed by a timer
// while the real click waits in it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "app/failure_box.h"
#include "module/exception_report.h"
#include "window_fixture.h"

namespace {

const QString 级别消息 =
    QStringLiteral("异常来源：[二维码模块]\r\n方法名称：创建二维码()\r\n异常信息：容错等级必须为L、M、Q、H四个之一。");

void 检查框的样子(const 所见异常框& 框) {
  ASSERT_TRUE(框.出现) << "no box was shown";
  EXPECT_EQ(框.标题, QStringLiteral("程序运行异常提示"));
  EXPECT_EQ(框.图标, QMessageBox::Critical);
  EXPECT_TRUE(框.只有确定);
  EXPECT_TRUE(框.无所有者);
  EXPECT_TRUE(框.程序模态);
}

class 失败框测试 : public 窗口测试, public testing::WithParamInterface<关闭方式> {};

TEST_P(失败框测试, NoItemSelectedShowsTheLevelMessageAndTheWindowStays) {
  键入(窗口.编辑框1, QStringLiteral("雨靴"));
  窗口.组合框1.setCurrentIndex(-1);
  const QString 关键词 = 窗口.编辑框1.text();

  const 所见异常框 框 = 读取并关闭异常框([this] { 点击按钮(); }, GetParam());
  检查框的样子(框);
  EXPECT_EQ(框.文本, 级别消息);
  EXPECT_TRUE(框.补充.isEmpty());
  // Over the window, not wherever the screen's middle is.
  EXPECT_LE((框.中心 - 窗口.frameGeometry().center()).manhattanLength(), 2) << 框.中心.x() << "," << 框.中心.y();

  EXPECT_TRUE(窗口.isVisible());
  EXPECT_EQ(窗口.编辑框1.text(), 关键词);
  EXPECT_EQ(窗口.编辑框2.text(), QStringLiteral("这里输入宝贝ID"));
  EXPECT_TRUE(窗口.图片框1.pixmap().isNull());
  EXPECT_FALSE(窗口.请求中());
  EXPECT_TRUE(窗口.按钮1.isEnabled());

  // The next click, with a level, makes the code of the same texts.
  窗口.组合框1.setCurrentIndex(1);
  点击按钮();
  EXPECT_EQ(扫描图片(), 期望内容(关键词, 窗口.编辑框2.text()));
}

INSTANTIATE_TEST_SUITE_P(ClosedByOkOrCloseButton, 失败框测试, testing::Values(关闭方式::确定, 关闭方式::关闭按钮));

// A failure deep inside the encoder, reached while it pumps events: the
// box adds how long the text is and the most version 40 holds.
TEST_F(窗口测试, TextTooLongShowsTheLimitAndKeepsTextAndLastCode) {
  点击按钮();
  const QImage 先前 = 窗口.grab(窗口.图片框1.geometry()).toImage();
  const QString 过长 = QString(2000, QChar(u'码'));
  窗口.编辑框1.setText(过长);
  窗口.组合框1.setCurrentIndex(3);

  const 所见异常框 框 = 读取并关闭异常框([this] { 点击按钮(); });
  检查框的样子(框);
  EXPECT_EQ(框.文本, QStringLiteral("异常来源：[编码类]\r\n方法名称：初始化二维码()\r\n异常信息："));
  // 2000 characters of three UTF-8 bytes, the address and the item ID; too
  // long at every level.
  const int 字节数 = 6000 + static_cast<int>(期望内容(QString(), 窗口.编辑框2.text()).size());
  EXPECT_EQ(框.补充,
            QStringLiteral("二维码内容（连同搜索地址）有 %1 个字节（UTF-8），容错等级 H 时最大的二维码（版本 40）"
                           "最多能放 1273 个字节（UTF-8）。请缩短关键词或宝贝ID。")
                .arg(字节数));

  EXPECT_TRUE(窗口.isVisible());
  EXPECT_EQ(窗口.编辑框1.text(), 过长);
  EXPECT_EQ(窗口.组合框1.currentIndex(), 3);
  EXPECT_TRUE(窗口.按钮1.isEnabled());
  // The code of the earlier texts is still there, marked out of date.
  EXPECT_TRUE(窗口.二维码已过时());
  EXPECT_NE(窗口.grab(窗口.图片框1.geometry()).toImage(), 先前);
}

// A lower level is offered only where the text would fit at L.
TEST_F(窗口测试, TheLineSuggestsALowerLevelOnlyWhereItHelps) {
  struct 格 {
    int 级别项;
    QString 级别;
    int 最多;
    int 宝贝ID位数;
    QString 结尾;
  };
  const 格 表[] = {
      {3, QStringLiteral("H"), 1273, 1500, QStringLiteral("请缩短关键词或宝贝ID，或选用较低的容错等级。")},
      {1, QStringLiteral("M"), 2331, 2500, QStringLiteral("请缩短关键词或宝贝ID，或选用较低的容错等级。")},
      {1, QStringLiteral("M"), 2331, 3000, QStringLiteral("请缩短关键词或宝贝ID。")},
      {0, QStringLiteral("L"), 2953, 3000, QStringLiteral("请缩短关键词或宝贝ID。")},
  };
  for (const 格& e : 表) {
    SCOPED_TRACE(utf8(e.级别) + " " + std::to_string(e.宝贝ID位数));
    窗口.组合框1.setCurrentIndex(e.级别项);
    窗口.编辑框2.setText(QString(e.宝贝ID位数, QChar(u'9')));
    const 所见异常框 框 = 读取并关闭异常框([this] { 点击按钮(); });
    检查框的样子(框);
    const int 字节数 = static_cast<int>(期望内容(窗口.编辑框1.text(), 窗口.编辑框2.text()).size());
    EXPECT_EQ(框.补充,
              QStringLiteral("二维码内容（连同搜索地址）有 %1 个字节（UTF-8），容错等级 %2 时最大的二维码（版本 40）"
                             "最多能放 %3 个字节（UTF-8）。")
                      .arg(字节数)
                      .arg(e.级别)
                      .arg(e.最多) +
                  e.结尾);
  }
}

// Outside a request nothing could carry on: the box, then the end, and a
// status that does not say success.
[[noreturn]] void 请求外的报告() {
  安装异常框();
  QTimer 计时器;
  QObject::connect(&计时器, &QTimer::timeout, [] {
    auto* const 框 = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (框 == nullptr) return;
    std::fputs(框->text() == QStringLiteral("异常来源：[二维码模块]\r\n方法名称：初始化()\r\n异常信息：无")
                   ? "box shown\n"
                   : "box differs\n",
               stderr);
    框->button(QMessageBox::Ok)->click();
  });
  计时器.start(5);
  引发异常(gbk("二维码模块"), gbk("初始化"), gbk("无"));
}

TEST(FailureBoxDeathTest, AReportOutsideARequestEndsTheProgramWithStatusOne) {
  EXPECT_EXIT(请求外的报告(), testing::ExitedWithCode(1), "box shown");
}

}  // namespace
