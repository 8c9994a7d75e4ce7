// "打印…": the label printed to a PDF printer, read back as a person would
// (pdftoppm at 300 dpi, zbar): the code at the asked millimetres, the same
// picture as the PDF that 保存图片… makes, and refusals that print nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/code_file.h"
#include "app/code_label.h"
#include "app/print_options.h"
#include "support/pdf_tools.h"
#include "window_fixture.h"

namespace {

constexpr int 分辨率 = 300;

// The top left of the first dark pixel's row and column on a page, in pixels.
struct 位置 {
  int x = -1, y = -1;
};

位置 第一个暗点(const page_raster& 页) {
  位置 p;
  for (int y = 0; y < 页.height && p.y < 0; ++y)
    for (int x = 0; x < 页.width; ++x)
      if (页.grey(x, y) < 128) {
        p.y = y;
        break;
      }
  for (int x = 0; x < 页.width && p.x < 0; ++x)
    for (int y = 0; y < 页.height; ++y)
      if (页.grey(x, y) < 128) {
        p.x = x;
        break;
      }
  return p;
}

// The code's width in millimetres: its top finder patterns run from its
// left edge to its right edge, a few modules under its top.
double 码宽(const page_raster& 页, 位置 起点, double 模块毫米) {
  const int y = 起点.y + 页.px(模块毫米 * 3.5);
  int 右 = 起点.x;
  for (int x = 起点.x; x < 页.width; ++x)
    if (页.grey(x, y) < 128) 右 = x;
  return (右 - 起点.x + 1) * 25.4 / 页.dpi;
}

class 打印测试 : public 窗口测试 {
 protected:
  void SetUp() override {
    窗口测试::SetUp();
    ASSERT_TRUE(临时.isValid());
    窗口.编辑框1.clear();
    键入(窗口.编辑框1, QStringLiteral("雨靴"));
    窗口.编辑框2.setText(QStringLiteral("600123"));
    点击按钮();
    期望 = 期望内容(窗口.编辑框1.text(), 窗口.编辑框2.text());
    模块数 = 窗口.所示()->符号.矩阵().取宽度();
  }

  // Prints through the menu's entry into a PDF; 操作 sets the label's tab.
  // False when the print dialog did not show.
  bool 打印到(const QString& 文件, const std::function<void(打印选项页&)>& 操作) {
    QPrinter& 打印机 = 窗口.打印机();
    打印机.setOutputFormat(QPrinter::PdfFormat);
    打印机.setOutputFileName(文件);
    return 操作模态窗口<QPrintDialog>([&] { 窗口.打印动作.trigger(); },
                                      [&](QPrintDialog& 对话框) {
                                        // Not a Q_OBJECT: found by its C++ type.
                                        打印选项页* 页 = nullptr;
                                        for (QWidget* const 子 : 对话框.findChildren<QWidget*>())
                                          if (auto* const 是 = dynamic_cast<打印选项页*>(子)) 页 = 是;
                                        ASSERT_NE(页, nullptr);
                                        操作(*页);
                                        对话框.accept();
                                      });
  }

  QTemporaryDir 临时;
  std::string 期望;
  int 模块数 = 0;
};

struct 打印格 {
  double 边长;
  bool 带标题;
};

TEST_F(打印测试, TheLabelIsPrintedAtTheAskedSizeAndScans) {
  const 打印格 表[] = {{30, true}, {20, false}, {45, true}};
  for (const 打印格& 格 : 表) {
    SCOPED_TRACE(格.边长);
    const QString 文件 = 临时.filePath(QStringLiteral("print-%1.pdf").arg(格.边长));
    ASSERT_TRUE(打印到(文件, [&](打印选项页& 页) {
      页.边长框.setValue(格.边长);
      页.标题框.setChecked(格.带标题);
    }));
    const page_raster 页 = rasterise(QFile::encodeName(文件).toStdString(), 1, 分辨率);
    ASSERT_GT(页.width, 0);
    EXPECT_TRUE(both_read_region(页, {0, 0, 页.width * 25.4 / 分辨率, 页.height * 25.4 / 分辨率}, 期望));
    // The side asked for holds the code and its quiet zone of two modules.
    const double 模块 = 格.边长 / (模块数 + 4);
    EXPECT_NEAR(码宽(页, 第一个暗点(页), 模块), 模块 * 模块数, 模块);
  }
}

TEST_F(打印测试, ThePrintedLabelIsThePdfLabel) {
  const QString 印出 = 临时.filePath(QStringLiteral("printed.pdf"));
  ASSERT_TRUE(打印到(印出, [](打印选项页& 页) { 页.边长框.setValue(30); }));
  const QString 存下 = 临时.filePath(QStringLiteral("saved.pdf"));
  写入文件(存下, 二维码文件(窗口.所示()->符号, output::image_format::pdf, 标签选项(30, 2), 标题行(*窗口.所示(), true)));

  const page_raster 印 = rasterise(QFile::encodeName(印出).toStdString(), 1, 分辨率);
  const page_raster 存 = rasterise(QFile::encodeName(存下).toStdString(), 1, 分辨率);
  ASSERT_GT(印.width, 0);
  ASSERT_GT(存.width, 0);
  // Module for module, both are the shown symbol.
  const 字节矩阵类& 矩阵 = 窗口.所示()->符号.矩阵();
  const double 模块 = 30.0 / (模块数 + 4) * 分辨率 / 25.4;  // in pixels
  const 位置 印码 = 第一个暗点(印);
  const 位置 存码 = 第一个暗点(存);
  int 印错 = 0;
  int 存错 = 0;
  for (int y = 0; y < 模块数; ++y)
    for (int x = 0; x < 模块数; ++x) {
      const bool 暗 = 矩阵.取单元值(x, y) == 1;
      const auto 中心 = [&](const page_raster& 页, 位置 起点) {
        return 页.grey(起点.x + static_cast<int>((x + 0.5) * 模块), 起点.y + static_cast<int>((y + 0.5) * 模块)) < 128;
      };
      印错 += 中心(印, 印码) != 暗;
      存错 += 中心(存, 存码) != 暗;
    }
  EXPECT_EQ(印错, 0);
  EXPECT_EQ(存错, 0);

  // The caption, under the code in both at the same place and of the same ink.
  const auto 标题 = [&](const page_raster& 页, 位置 起点, mm_region& 范围) {
    const double 左 = 起点.x * 25.4 / 分辨率 - 5;
    const double 上 = 起点.y * 25.4 / 分辨率 + 30;
    const std::size_t 数 = dark_pixels(页, {左, 上, 40, 12}, &范围);
    范围.x -= 左;
    范围.y -= 上;
    return static_cast<double>(数);
  };
  mm_region 印范围;
  mm_region 存范围;
  const double 印墨 = 标题(印, 印码, 印范围);
  const double 存墨 = 标题(存, 存码, 存范围);
  ASSERT_GT(存墨, 0);
  EXPECT_NEAR(印墨 / 存墨, 1, 0.1);
  const double 一点 = 25.4 / 分辨率 * 2;
  EXPECT_NEAR(印范围.x, 存范围.x, 一点);
  EXPECT_NEAR(印范围.y, 存范围.y, 一点);
  EXPECT_NEAR(印范围.width, 存范围.width, 一点);
  EXPECT_NEAR(印范围.height, 存范围.height, 一点);
}

TEST_F(打印测试, ASizeTooSmallToPrintIsRefusedAndNothingIsPrinted) {
  const QString 文件 = 临时.filePath(QStringLiteral("small.pdf"));
  所见异常框 所见 = 读取并关闭异常框([&] { 打印到(文件, [](打印选项页& 页) { 页.边长框.setValue(8); }); });
  ASSERT_TRUE(所见.出现);
  EXPECT_EQ(所见.标题, QStringLiteral("打印"));
  EXPECT_EQ(所见.文本, QStringLiteral("二维码没有打印。"));
  EXPECT_TRUE(所见.补充.startsWith(QStringLiteral("太小：每个模块只有 0.22 毫米"))) << utf8(所见.补充);
  EXPECT_FALSE(QFile::exists(文件));
  EXPECT_TRUE(窗口.二维码为当前());
}

TEST_F(打印测试, TheLabelsChoicesAreKeptForTheNextPrint) {
  ASSERT_TRUE(打印到(临时.filePath(QStringLiteral("a.pdf")), [](打印选项页& 页) {
    EXPECT_EQ(页.边长(), 30);  // the default
    EXPECT_TRUE(页.带标题());
    页.边长框.setValue(42);
    页.标题框.setChecked(false);
  }));
  ASSERT_TRUE(打印到(临时.filePath(QStringLiteral("b.pdf")), [](打印选项页& 页) {
    EXPECT_EQ(页.边长(), 42);
    EXPECT_FALSE(页.带标题());
  }));
}

TEST_F(打印测试, NothingToPrintWhileTheCodeIsOutOfDate) {
  键入(窗口.编辑框2, QStringLiteral("7"));
  EXPECT_FALSE(窗口.打印动作.isEnabled());
  EXPECT_FALSE(打印到(临时.filePath(QStringLiteral("x.pdf")), [](打印选项页&) {}));
}

}  // namespace
