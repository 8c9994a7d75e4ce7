// "保存图片…": the dialog's formats, name and size; the files it writes,
// read back by real readers and scanned; the size refused before anything
// is written; a file that cannot be written; what is remembered.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/code_file.h"
#include "app/save_dialog.h"
#include "print/pdf_writer.h"
#include "output/physical_size.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/shared_record.h"
#include "support/pdf_tools.h"
#include "support/readers.h"
#include "support/decoders.h"
#include "window_fixture.h"

namespace {

字节集 读文件(const QString& 路径) {
  QFile 文件(路径);
  if (!文件.open(QIODevice::ReadOnly)) return {};
  const QByteArray 内容 = 文件.readAll();
  return 字节集(内容.begin(), 内容.end());
}

// A saved file of any format as the grey picture both decoders read: the
// pixel formats by their own readers, a PDF rasterised at 300 dpi.
decoders::gray_image 文件图像(const QString& 路径) {
  const 字节集 字节 = 读文件(路径);
  if (路径.endsWith(QStringLiteral(".png"))) return gray_from_rgb(rgb_from_png(字节));
  if (路径.endsWith(QStringLiteral(".svg"))) return gray_from_rgb(rgb_from_svg(字节, 500, 500));
  if (路径.endsWith(QStringLiteral(".bmp"))) return gray_from_rgb(rgb_from_bmp(字节));
  if (路径.endsWith(QStringLiteral(".pdf"))) {
    const page_raster 页 = rasterise(QFile::encodeName(路径).toStdString(), 1, 300);
    return 页.grey_region({0, 0, 页.width * 25.4 / 页.dpi, 页.height * 25.4 / 页.dpi});
  }
  return {};
}

// zbar and zxing-cpp both read the saved file as the text.
testing::AssertionResult 读出(const QString& 路径, const std::string& 期望) {
  return decoders::both_read(文件图像(路径), 期望);
}

class 保存测试 : public 窗口测试 {
 protected:
  void SetUp() override {
    窗口测试::SetUp();
    ASSERT_TRUE(文件夹.isValid());
    QSettings().setValue(QStringLiteral("save/folder"), 文件夹.path());
    窗口.编辑框1.clear();
    键入(窗口.编辑框1, QStringLiteral("雨靴 女款"));
    窗口.编辑框2.setText(QStringLiteral("600123456789"));
    点击按钮();
    期望 = 期望内容(窗口.编辑框1.text(), 窗口.编辑框2.text());
  }

  // Ctrl+S; 操作 gets the dialog and must close it.
  bool 保存(const std::function<void(保存对话框&)>& 操作) {
    // The shortcut needs the window active again after an earlier dialog.
    窗口.activateWindow();
    if (!QTest::qWaitForWindowActive(&窗口)) return false;
    return 操作模态窗口<保存对话框>([this] { QTest::keyClick(&窗口, Qt::Key_S, Qt::ControlModifier); }, 操作);
  }

  QTemporaryDir 文件夹;
  std::string 期望;
};

TEST_F(保存测试, TheDialogOffersPngFirstAndNamesTheFileAfterKeywordAndId) {
  ASSERT_TRUE(保存([&](保存对话框& 对话框) {
    EXPECT_EQ(对话框.windowTitle(), QStringLiteral("保存图片"));
    EXPECT_EQ(对话框.acceptMode(), QFileDialog::AcceptSave);
    const QStringList 过滤器 = 对话框.nameFilters();
    ASSERT_EQ(过滤器.size(), 4);
    EXPECT_TRUE(过滤器[0].startsWith(QStringLiteral("PNG")));
    EXPECT_TRUE(过滤器[1].startsWith(QStringLiteral("SVG")));
    EXPECT_TRUE(过滤器[2].startsWith(QStringLiteral("PDF")));
    EXPECT_TRUE(过滤器[3].startsWith(QStringLiteral("BMP")));
    EXPECT_EQ(对话框.selectedNameFilter(), 过滤器[0]);
    EXPECT_EQ(对话框.directory().absolutePath(), QDir(文件夹.path()).absolutePath());
    EXPECT_EQ(QFileInfo(对话框.selectedFiles().value(0)).fileName(), QStringLiteral("雨靴_女款-600123456789.png"));
    // The picture's own size, and what it gives for this code.
    EXPECT_EQ(对话框.大小框.边长框.value(), 500);
    EXPECT_EQ(对话框.大小框.单位框.currentText(), QStringLiteral("像素"));
    EXPECT_TRUE(对话框.大小说明.text().startsWith(QStringLiteral("500×500 像素，每个模块")));
    EXPECT_TRUE(对话框.大小框.边长框.isVisible());
    对话框.reject();
  }));
  EXPECT_TRUE(QDir(文件夹.path()).isEmpty());
}

struct 格式格 {
  output::image_format 格式;
  const char* 文件名;
};

TEST_F(保存测试, EachFormatIsWrittenAndScansToTheShownCode) {
  const 格式格 表[] = {{output::image_format::png, "code.png"},
                       {output::image_format::svg, "code.svg"},
                       {output::image_format::pdf, "code.pdf"},
                       {output::image_format::bmp, "code.bmp"}};
  for (const 格式格& 格 : 表) {
    SCOPED_TRACE(格.文件名);
    const QString 路径 = 文件夹.filePath(QString::fromLatin1(格.文件名));
    ASSERT_TRUE(保存([&](保存对话框& 对话框) {
      对话框.选择格式(格.格式);
      EXPECT_EQ(QFileInfo(对话框.selectedFiles().value(0)).suffix(), QFileInfo(路径).suffix());
      对话框.selectFile(路径);
      对话框.accept();
    }));
    EXPECT_TRUE(读出(路径, 期望));
  }
  // Only the files, nothing temporary left beside them.
  EXPECT_EQ(QDir(文件夹.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST_F(保存测试, AMillimetreSizeIsCarriedByThePngAndTheSvg) {
  for (const char* 名 : {"print.png", "print.svg"}) {
    SCOPED_TRACE(名);
    const QString 路径 = 文件夹.filePath(QString::fromLatin1(名));
    ASSERT_TRUE(保存([&](保存对话框& 对话框) {
      对话框.大小框.单位框.setCurrentIndex(1);
      对话框.大小框.分辨率框.setValue(300);
      对话框.大小框.边长框.setValue(30);
      对话框.selectFile(路径);
      // 30 mm at 300 dpi: 354 pixels; this code (version 5 at L, 41 modules
      // with the quiet zone) gets 8 pixels, 0.68 mm a module.
      EXPECT_EQ(对话框.大小说明.text(),
                QStringLiteral("354×354 像素，打印 30×30 毫米（300 dpi），每个模块 0.68 毫米。"));
      对话框.accept();
    }));
    const 字节集 字节 = 读文件(路径);
    if (路径.endsWith(QStringLiteral(".png"))) {
      const rgb_image 图 = rgb_from_png(字节);
      EXPECT_EQ(图.width, 354);
      EXPECT_EQ(read_png_header(字节).pixels_per_metre, std::optional<std::uint32_t>(11811));
      EXPECT_TRUE(decoders::both_read(gray_from_rgb(图), 期望));
    } else {
      const std::optional<svg_size> 大小 = read_svg_size(字节);
      ASSERT_TRUE(大小);
      EXPECT_EQ(大小->width.unit, "mm");
      EXPECT_DOUBLE_EQ(大小->width.value, 30);  // as asked, not 354 pixels' 29.97 mm
      EXPECT_TRUE(decoders::both_read(gray_from_rgb(rgb_from_svg(字节, 354, 354)), 期望));
    }
  }
}

TEST_F(保存测试, APdfIsALabelOfTheAskedMillimetresWithTheKeywordAndIdUnderTheCode) {
  const QString 路径 = 文件夹.filePath(QStringLiteral("label.pdf"));
  ASSERT_TRUE(保存([&](保存对话框& 对话框) {
    对话框.选择格式(output::image_format::pdf);
    EXPECT_TRUE(对话框.标题框.isEnabled());
    EXPECT_TRUE(对话框.标题框.isChecked());
    对话框.大小框.单位框.setCurrentIndex(1);
    对话框.大小框.边长框.setValue(30);
    对话框.selectFile(路径);
    // 41 modules with the quiet zone in 30 mm.
    EXPECT_TRUE(对话框.大小说明.text().startsWith(QStringLiteral("二维码 30×30 毫米（连同四周空白），页面 ")))
        << utf8(对话框.大小说明.text());
    EXPECT_TRUE(对话框.大小说明.text().endsWith(QStringLiteral("，每个模块 0.73 毫米。")));
    对话框.accept();
  }));
  const std::string 文件 = QFile::encodeName(路径).toStdString();
  const pdf_info 信息 = read_pdf_info(文件);
  EXPECT_EQ(信息.pages, 1);
  EXPECT_GT(信息.width_mm, 30);
  EXPECT_GT(信息.height_mm, 信息.width_mm);
  EXPECT_TRUE(读出(路径, 期望));
  const std::string 文字 = pdf_text(文件, 1);
  EXPECT_NE(文字.find("雨靴 女款"), std::string::npos) << 文字;
  EXPECT_NE(文字.find("600123456789"), std::string::npos) << 文字;
  // The code itself is 30 mm with its quiet zone: 41 modules of 0.73 mm.
  const page_raster 页 = rasterise(文件, 1, 300);
  mm_region 范围;
  dark_pixels(页, {0, 0, 信息.width_mm, 30}, &范围);
  EXPECT_NEAR(范围.width, 30.0 * 37 / 41, 30.0 / 41);
}

TEST_F(保存测试, ABmpIsThePicturesOwnPixels) {
  ASSERT_TRUE(保存([&](保存对话框& 对话框) {
    对话框.大小框.单位框.setCurrentIndex(1);
    对话框.大小框.边长框.setValue(30);
    对话框.选择格式(output::image_format::bmp);
    // No millimetres and no resolution in a BMP: back to whole pixels.
    EXPECT_EQ(对话框.大小框.单位框.currentIndex(), 0);
    EXPECT_FALSE(对话框.大小框.单位框.isEnabled());
    EXPECT_FALSE(对话框.大小框.分辨率框.isEnabled());
    对话框.大小框.边长框.setValue(500);
    对话框.selectFile(文件夹.filePath(QStringLiteral("a.bmp")));
    对话框.accept();
  }));
  // Byte for byte what the window shows.
  const 字节集 字节 = 读文件(文件夹.filePath(QStringLiteral("a.bmp")));
  EXPECT_EQ(字节, 创建二维码(窗口.所示()->来源.内容, 窗口.所示()->来源.级别, 500, 500));
}

// A look at BMP on the way costs nothing: back at PDF the millimetres are
// the ones given, and pixels typed for the BMP count in millimetres.
TEST_F(保存测试, TheMillimetresComeBackAfterABmp) {
  ASSERT_TRUE(保存([&](保存对话框& 对话框) {
    对话框.选择格式(output::image_format::pdf);
    对话框.大小框.单位框.setCurrentIndex(1);
    对话框.大小框.边长框.setValue(30);
    对话框.选择格式(output::image_format::bmp);
    ASSERT_EQ(对话框.大小框.单位框.currentIndex(), 0);
    对话框.选择格式(output::image_format::pdf);
    EXPECT_EQ(对话框.大小框.单位框.currentIndex(), 1);
    EXPECT_DOUBLE_EQ(对话框.大小框.边长框.value(), 30);
    EXPECT_TRUE(对话框.大小框.单位框.isEnabled());

    对话框.选择格式(output::image_format::bmp);
    对话框.大小框.边长框.setValue(189);  // 50 mm at 96 dpi
    对话框.选择格式(output::image_format::svg);
    EXPECT_EQ(对话框.大小框.单位框.currentIndex(), 1);
    EXPECT_NEAR(对话框.大小框.边长框.value(), 50, 0.05);
    对话框.reject();
  }));
}

TEST_F(保存测试, TheTypedNameAndTheFileTypeAgree) {
  ASSERT_TRUE(保存([&](保存对话框& 对话框) {
    // A name without one of our extensions gets the file type's.
    对话框.selectFile(文件夹.filePath(QStringLiteral("v1.5")));
    EXPECT_EQ(对话框.生效格式(), output::image_format::png);
    对话框.accept();
  }));
  EXPECT_TRUE(读出(文件夹.filePath(QStringLiteral("v1.5.png")), 期望));
  ASSERT_TRUE(保存([&](保存对话框& 对话框) {
    // A typed extension wins over the file type.
    对话框.selectFile(文件夹.filePath(QStringLiteral("typed.svg")));
    EXPECT_EQ(对话框.生效格式(), output::image_format::svg);
    对话框.accept();
  }));
  EXPECT_TRUE(读出(文件夹.filePath(QStringLiteral("typed.svg")), 期望));
}

TEST_F(保存测试, ASizeTheCodeDoesNotFitIsRefusedBeforeAnythingIsWritten) {
  // 41 modules with the quiet zone need 41 pixels.
  const QString 路径 = 文件夹.filePath(QStringLiteral("small.png"));
  bool 仍开着 = false;
  所见异常框 所见;
  ASSERT_TRUE(保存([&](保存对话框& 对话框) {
    对话框.大小框.边长框.setValue(40);
    EXPECT_EQ(对话框.大小说明.text(),
              QStringLiteral("太小：至少要 41×41 像素。\n这个二维码（版本 5）连同四周的空白有 41 个模块宽。"));
    对话框.selectFile(路径);
    所见 = 读取并关闭异常框([&] { 对话框.accept(); });
    仍开着 = 对话框.isVisible();
    对话框.大小框.边长框.setValue(41);
    对话框.accept();
  }));
  EXPECT_TRUE(所见.出现);
  EXPECT_EQ(所见.标题, QStringLiteral("保存图片"));
  EXPECT_TRUE(仍开着);
  // One pixel a module: too fine for the decoders, so they read it enlarged.
  const rgb_image 图 = rgb_from_png(读文件(路径));
  ASSERT_EQ(图.width, 41);
  EXPECT_TRUE(decoders::both_read(decoders::enlarged(gray_from_rgb(图), 4), 期望));
}

TEST_F(保存测试, SavingUsesTheShownCodeNotWhatTheModuleMadeSince) {
  编码二维码("another text altogether", "H");
  const QString 路径 = 文件夹.filePath(QStringLiteral("shown.png"));
  ASSERT_TRUE(保存([&](保存对话框& 对话框) {
    对话框.selectFile(路径);
    对话框.accept();
  }));
  EXPECT_TRUE(读出(路径, 期望));
}

TEST_F(保存测试, AFileThatCannotBeWrittenIsSaidAndTheWindowStays) {
  // The folder goes away while the dialog is open.
  const QString 去处 = 文件夹.filePath(QStringLiteral("gone"));
  ASSERT_TRUE(QDir().mkdir(去处));
  const QString 路径 = 去处 + QStringLiteral("/x.png");
  所见异常框 所见 = 读取并关闭异常框([&] {
    保存([&](保存对话框& 对话框) {
      对话框.selectFile(路径);
      ASSERT_TRUE(QDir().rmdir(去处));
      对话框.accept();
    });
  });
  ASSERT_TRUE(所见.出现);
  EXPECT_EQ(所见.标题, QStringLiteral("保存图片"));
  EXPECT_EQ(所见.文本, QStringLiteral("图片没有保存：") + 路径);
  // The window's own words around the system's reason.
  EXPECT_EQ(所见.补充, QStringLiteral("无法写入 %1：%2").arg(路径, QString::fromLocal8Bit(std::strerror(ENOENT))));
  EXPECT_TRUE(窗口.isVisible());
  EXPECT_TRUE(窗口.二维码为当前());
  EXPECT_TRUE(QDir(文件夹.path()).isEmpty());
}

TEST_F(保存测试, FormatSizeAndFolderAreRememberedForTheNextSave) {
  ASSERT_TRUE(保存([&](保存对话框& 对话框) {
    对话框.选择格式(output::image_format::svg);
    对话框.大小框.单位框.setCurrentIndex(1);
    对话框.大小框.分辨率框.setValue(600);
    对话框.大小框.边长框.setValue(25);
    对话框.selectFile(文件夹.filePath(QStringLiteral("first.svg")));
    对话框.accept();
  }));
  QSettings().remove(QStringLiteral("save/folder"));
  QSettings().setValue(QStringLiteral("save/folder"), 文件夹.path());
  ASSERT_TRUE(保存([&](保存对话框& 对话框) {
    EXPECT_EQ(对话框.selectedNameFilter(), 格式过滤器(output::image_format::svg));
    EXPECT_TRUE(对话框.selectedFiles().value(0).endsWith(QStringLiteral(".svg")));
    EXPECT_EQ(对话框.大小框.单位框.currentIndex(), 1);
    EXPECT_EQ(对话框.大小框.分辨率框.value(), 600);
    EXPECT_DOUBLE_EQ(对话框.大小框.边长框.value(), 25);
    对话框.reject();
  }));
}

TEST_F(保存测试, SwitchingTheUnitKeepsTheSize) {
  ASSERT_TRUE(保存([&](保存对话框& 对话框) {
    对话框.大小框.分辨率框.setValue(254);
    对话框.大小框.边长框.setValue(500);
    对话框.大小框.单位框.setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(对话框.大小框.边长框.value(), 50);
    对话框.大小框.单位框.setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(对话框.大小框.边长框.value(), 500);
    对话框.reject();
  }));
}

TEST_F(保存测试, NothingToSaveWhileTheCodeIsOutOfDate) {
  键入(窗口.编辑框2, QStringLiteral("0"));
  EXPECT_FALSE(窗口.保存动作.isEnabled());
  EXPECT_FALSE(保存([](保存对话框& 对话框) { 对话框.reject(); }));
}

struct 文件名格 {
  QString 关键词;
  QString 宝贝ID;
  QString 文件名;
};

TEST(建议文件名, KeepsLettersOfAnyScriptAndReplacesTheRest) {
  const 文件名格 表[] = {
      {QStringLiteral("雨靴"), QStringLiteral("600123456789"), QStringLiteral("雨靴-600123456789")},
      {QStringLiteral("rain boots / 2024"), QStringLiteral("A-7"), QStringLiteral("rain_boots_2024-A-7")},
      {QStringLiteral("a*b?c:\"d\"<e>|f\\g"), QStringLiteral("1"), QStringLiteral("a_b_c_d_e_f_g-1")},
      {QStringLiteral("..hidden"), QStringLiteral("1"), QStringLiteral("hidden-1")},
      {QStringLiteral("运动鞋 😀"), QStringLiteral("宝贝 42"), QStringLiteral("运动鞋-42")},
      {QStringLiteral("#&+%"), QString(), QStringLiteral("二维码")},
      {QString(), QStringLiteral("600123"), QStringLiteral("600123")},
      {QString(50, u'鞋'), QStringLiteral("1"), QString(40, u'鞋') + QStringLiteral("-1")},
      {QStringLiteral("𠀀鞋"), QStringLiteral("1"), QStringLiteral("𠀀鞋-1")},  // a letter beyond U+FFFF
  };
  for (const 文件名格& 格 : 表) {
    SCOPED_TRACE(utf8(格.关键词));
    EXPECT_EQ(建议文件名(格.关键词, 格.宝贝ID), 格.文件名);
  }
}

}  // namespace

namespace {

struct 大小格 {
  图片大小 大小;
  output::image_format 格式;
  大小结果::状态 状况;
  QString 说明;
  std::size_t 标题行数 = 0;
};

TEST(计算大小, SaysWhatASizeGivesForTheCode) {
  编码二维码("0", "L");  // version 1: 21 modules, 25 with the quiet zone
  const 二维码类 符号 = 共享二维码;
  using 状态 = 大小结果::状态;
  const auto png = output::image_format::png;
  const 大小格 表[] = {
      {{500, 大小单位::像素, 96}, png, 状态::可用, QStringLiteral("500×500 像素，每个模块 20 像素。")},
      {{500, 大小单位::像素, 300},
       png,
       状态::可用,
       QStringLiteral("500×500 像素，打印 42.3×42.3 毫米（300 dpi），每个模块 1.69 毫米。")},
      {{20, 大小单位::毫米, 300},
       png,
       状态::可用,
       QStringLiteral("236×236 像素，打印 20×20 毫米（300 dpi），每个模块 0.76 毫米。")},
      {{8, 大小单位::毫米, 300},
       png,
       状态::提醒,
       QStringLiteral(
           "94×94 像素，打印 8×8 毫米（300 dpi），每个模块 0.25 毫米。\n模块小于 0.4 毫米，手机可能难以扫描。")},
      {{24, 大小单位::像素, 96},
       png,
       状态::不可用,
       QStringLiteral("太小：至少要 25×25 像素。\n这个二维码（版本 1）连同四周的空白有 25 个模块宽。")},
      {{2, 大小单位::毫米, 300},
       png,
       状态::不可用,
       QStringLiteral(
           "太小：至少要 25×25 像素（300 dpi 时 2.1 毫米）。\n这个二维码（版本 1）连同四周的空白有 25 个模块宽。")},
      {{2000, 大小单位::毫米, 300},
       png,
       状态::不可用,
       QStringLiteral("图片须在 1 到 16384 像素之间，300 dpi 时这是 23622 像素。")},
      // A BMP is pixels at the screen's resolution whatever is asked.
      {{100, 大小单位::毫米, 300},
       output::image_format::bmp,
       状态::可用,
       QStringLiteral("100×100 像素，每个模块 4 像素。")},
      // A PDF is millimetres, its page as large as the caption needs.
      {{20, 大小单位::毫米, 300},
       output::image_format::pdf,
       状态::可用,
       QStringLiteral("二维码 20×20 毫米（连同四周空白），每个模块 0.8 毫米。")},
      {{500, 大小单位::像素, 96},
       output::image_format::pdf,
       状态::可用,
       QStringLiteral("二维码 132.3×132.3 毫米（连同四周空白），每个模块 5.29 毫米。")},
      {{8, 大小单位::毫米, 300},
       output::image_format::pdf,
       状态::提醒,
       QStringLiteral("二维码 8×8 毫米（连同四周空白），每个模块 0.32 毫米。\n模块小于 0.4 毫米，手机可能难以扫描。")},
      {{6, 大小单位::毫米, 300},
       output::image_format::pdf,
       状态::不可用,
       QStringLiteral("太小：每个模块只有 0.24 毫米，打印至少要 0.25 毫米。\n"
                      "这个二维码（版本 1）连同四周的空白有 25 个模块宽，至少要 6.3 毫米。")},
  };
  for (const 大小格& 格 : 表) {
    SCOPED_TRACE(utf8(格.说明));
    const 大小结果 结果 = 计算大小(格.大小, 格.格式, &符号, 格.标题行数);
    EXPECT_EQ(结果.状况, 格.状况);
    EXPECT_EQ(结果.说明, 格.说明);
  }
}

TEST(计算大小, APdfPageWithACaptionHoldsTheCodeAtItsSide) {
  编码二维码("0", "L");
  const 二维码类 符号 = 共享二维码;
  for (const double 边长 : {10.0, 30.0, 80.0}) {
    SCOPED_TRACE(边长);
    const 大小结果 结果 = 计算大小({边长, 大小单位::毫米, 300}, output::image_format::pdf, &符号, 2);
    ASSERT_EQ(结果.状况, 大小结果::状态::可用);
    const output::label_frame 框 = output::lay_out_pdf_page(结果.选项, 2);
    EXPECT_NEAR(框.code.width, 边长, 1e-6);
    // No more page than the layout's padding around the code and the caption.
    EXPECT_NEAR(框.label.width, 边长 + 2 * 框.code.x, 1e-6);
    EXPECT_NEAR(框.lines.back().y + 框.lines.back().height + 框.code.y, 框.label.height, 1e-6);
  }
}

TEST(计算大小, TheOptionsFollowTheUnitAndTheFormat) {
  编码二维码("0", "L");
  const 二维码类 符号 = 共享二维码;
  const output::image_options 毫米 = 计算大小({30, 大小单位::毫米, 300}, output::image_format::svg, &符号).选项;
  EXPECT_EQ(毫米.size.width, 354);
  EXPECT_TRUE(毫米.physical);
  EXPECT_TRUE(毫米.millimetres);
  const output::image_options 像素 = 计算大小({500, 大小单位::像素, 96}, output::image_format::svg, &符号).选项;
  EXPECT_FALSE(像素.physical);
  const output::image_options 位图 = 计算大小({500, 大小单位::像素, 300}, output::image_format::bmp, &符号).选项;
  EXPECT_FALSE(位图.physical);
  EXPECT_EQ(位图.dpi, 96);
}

}  // namespace
