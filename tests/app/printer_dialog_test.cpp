// "打印机校准…": a printer's resolution and drift correction kept for each
// label template, and its calibration page written as a PDF.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTemporaryDir>

#include "app/printer_dialog.h"
#include "support/pdf_tools.h"
#include "window_fixture.h"

namespace {

TEST(打印机校准, KeptForEachTemplate) {
  const 清空设置 清空;
  {
    打印机对话框 对话框(nullptr, QStringLiteral("roll-50x30"));
    EXPECT_EQ(对话框.模板(), QStringLiteral("roll-50x30"));
    EXPECT_EQ(对话框.当前(), 打印机校准{});
    对话框.分辨率框.setCurrentIndex(1);
    对话框.偏移X框.setValue(1.5);
    对话框.偏移Y框.setValue(-0.5);
    对话框.缩放框.setValue(1.01);
    // Another template shows its own values; the first one's are kept.
    对话框.模板框.setCurrentIndex(对话框.模板框.findData(QStringLiteral("a4-3x8")));
    EXPECT_EQ(对话框.当前(), 打印机校准{});
    对话框.偏移Y框.setValue(2);
    对话框.按钮组.button(QDialogButtonBox::Ok)->click();
  }
  EXPECT_EQ(窗口设置().校准(QStringLiteral("roll-50x30")), (打印机校准{203, 1.5, -0.5, 1.01}));
  EXPECT_EQ(窗口设置().校准(QStringLiteral("a4-3x8")), (打印机校准{0, 0, 2, 1}));
  打印机对话框 再开(nullptr, QStringLiteral("roll-50x30"));
  EXPECT_EQ(再开.当前(), (打印机校准{203, 1.5, -0.5, 1.01}));
  // A stored value out of range is none.
  QSettings().setValue(QStringLiteral("printer/roll-50x30/scale"), 3);
  EXPECT_EQ(窗口设置().校准(QStringLiteral("roll-50x30")).缩放, 1);
}

TEST(打印机校准, WritesTheTemplatesCalibrationPage) {
  const 清空设置 清空;
  const QTemporaryDir 目录;
  打印机对话框 对话框(nullptr, QStringLiteral("roll-60x40"));
  const QString 文件 = 目录.filePath(QStringLiteral("校准页.pdf"));
  EXPECT_EQ(对话框.写校准页(文件), QString());
  const pdf_info info = read_pdf_info(文件.toStdString());
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.width_mm, 60, 0.01);
  EXPECT_NEAR(info.height_mm, 40, 0.01);
  EXPECT_NE(pdf_text(文件.toStdString(), 1).find("20 mm"), std::string::npos);
  EXPECT_FALSE(对话框.写校准页(目录.filePath(QStringLiteral("无此目录/x.pdf"))).isEmpty());
}

}  // namespace
