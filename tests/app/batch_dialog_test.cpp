// "批量生成…"'s dialog: what it recognises in a list before anything is
// made, and what it refuses.

#include <gtest/gtest.h>

#include <optional>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/batch_dialog.h"
#include "item_files.h"
#include "platform/encoding.h"
#include "window_fixture.h"

namespace {

class 批量对话框测试 : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(文件夹.isValid()); }

  QString 写文件(const QString& 名, const QByteArray& 内容) {
    const QString 路径 = 文件夹.filePath(名);
    QFile 文件(路径);
    EXPECT_TRUE(文件.open(QIODevice::WriteOnly));
    文件.write(内容);
    return 路径;
  }

  // A dialog on the list, as if it was picked.
  std::unique_ptr<批量对话框> 打开(const QString& 清单, const QString& 指定列 = {}) {
    批量选择 选择;
    选择.清单 = 清单;
    选择.指定列 = 指定列;
    return std::make_unique<批量对话框>(选择, 商店设置{}, QStringLiteral("M"), nullptr);
  }

  QString 格(const 批量对话框& 对话框, int 行, int 列) { return 对话框.开头表.item(行, 列)->text(); }

  清空设置 清空_;
  QTemporaryDir 文件夹;
};

TEST_F(批量对话框测试, AChineseHeaderWithMoreColumnsIsRecognisedAndShown) {
  const QString 清单 = 写文件(QStringLiteral("宝贝.csv"),
                              "\xEF\xBB\xBF关键词,价格,宝贝ID,标题\r\n雨靴,19.9,600123,红色雨靴\r\n"
                              "运动鞋,99,600124,\r\n拖鞋,9.9,6.00123E+11,蓝色\r\n");
  const auto 对话框 = 打开(清单);
  EXPECT_TRUE(对话框->概况().错误.isEmpty());
  EXPECT_EQ(对话框->概况说明.text(), QStringLiteral("CSV 文件，3 行。"));
  EXPECT_EQ(
      对话框->列说明.text(),
      QStringLiteral("按表头：关键词：A 列（关键词），宝贝ID：C 列（宝贝ID），标题：D 列（标题）；其余的列不用。"));
  ASSERT_EQ(对话框->开头表.rowCount(), 3);
  EXPECT_EQ(格(*对话框, 0, 1), QStringLiteral("雨靴"));
  EXPECT_EQ(格(*对话框, 0, 2), QStringLiteral("600123"));
  EXPECT_TRUE(格(*对话框, 0, 4).isEmpty());
  // Excel's damage is shown before the batch, with the column, in Chinese.
  EXPECT_EQ(格(*对话框, 2, 0), QStringLiteral("3"));
  EXPECT_EQ(格(*对话框, 2, 4),
            QStringLiteral("C 列（宝贝ID）：6.00123E+11 是被 Excel 缩成科学计数法的宝贝ID，后面几位已经丢了；"
                           "请把这一列设为文本格式，重新输入宝贝ID"));
  // The codes go beside the list unless another folder is chosen.
  EXPECT_EQ(对话框->文件夹框.text(), 文件夹.filePath(QStringLiteral("宝贝-二维码")));
  EXPECT_TRUE(对话框->地址说明.text().contains(QStringLiteral("用 M 级")));
}

// 淘宝助理's export: its version line and second header are said, its
// rows are items, its columns need no choice.
TEST_F(批量对话框测试, AShopAssistantsExportIsShownWithoutItsExtraHeaderLines) {
  const scratch 临时文件;
  const auto [名, 内容] = assistant_export_forms(临时文件).front();
  const auto 对话框 = 打开(写文件(QString::fromStdString(名), QByteArray::fromStdString(内容)));
  EXPECT_TRUE(对话框->概况().错误.isEmpty()) << utf8(对话框->概况().错误);
  EXPECT_TRUE(对话框->概况说明.text().startsWith(QStringLiteral("CSV 文件，3 行；"))) << utf8(对话框->概况说明.text());
  for (const QString& 提示 : {QStringLiteral("跳过了表头上面的版本行“version 1.00”"),
                              QStringLiteral("表头下面的第二行表头（宝贝名称、数字ID）不是宝贝，已跳过")})
    EXPECT_TRUE(对话框->概况说明.text().contains(提示)) << utf8(对话框->概况说明.text());
  ASSERT_EQ(对话框->开头表.rowCount(), 3);
  EXPECT_EQ(格(*对话框, 0, 1), QStringLiteral("雨靴 男款"));
  EXPECT_EQ(格(*对话框, 0, 2), QStringLiteral("600123456789"));
  EXPECT_TRUE(格(*对话框, 0, 4).isEmpty());
}

TEST_F(批量对话框测试, RowsWhoseAddressWouldChangeAreCountedOverTheListAndEscapingIsOffered) {
  // Past the rows shown: the whole list is read.
  QByteArray 文本 = "关键词,宝贝ID\n";
  for (int i = 1; i <= 30; ++i)
    文本 += (i == 2 || i == 25 ? "AT&T " : "雨靴") + QByteArray::number(i) + ",60012" + QByteArray::number(i) + "\n";
  const auto 对话框 = 打开(写文件(QStringLiteral("amp.csv"), 文本));
  EXPECT_EQ(对话框->概况().改地址行数, 2u);
  EXPECT_FALSE(对话框->改地址说明.isHidden());
  EXPECT_TRUE(对话框->改地址说明.text().startsWith(
      QStringLiteral("2 行（第 2、25 行）的关键词或宝贝ID中有会改变商店地址的字符")))
      << utf8(对话框->改地址说明.text());
  EXPECT_FALSE(对话框->本批转义按钮.isHidden());
  EXPECT_FALSE(对话框->选择().本批转义);
  // One click escapes this batch; the window's setting is left as it is.
  对话框->本批转义按钮.click();
  EXPECT_TRUE(对话框->选择().本批转义);
  EXPECT_TRUE(对话框->本批转义按钮.isHidden());
  EXPECT_TRUE(对话框->改地址说明.text().contains(QStringLiteral("这一批做百分号转义")));
  // A list without such rows says nothing of it.
  const auto 干净 = 打开(写文件(QStringLiteral("plain2.csv"), "关键词,宝贝ID\n雨靴,600123\n"));
  EXPECT_TRUE(干净->改地址说明.isHidden());
  EXPECT_TRUE(干净->本批转义按钮.isHidden());
}

TEST_F(批量对话框测试, AGb18030ListIsSaidToBeReadAsSuch) {
  const std::string 文本 = platform::utf8_to_gbk("关键词,宝贝ID\r\n雨靴,600123\r\n运动鞋,600124\r\n").value();
  const auto 对话框 = 打开(写文件(QStringLiteral("gbk.csv"), QByteArray::fromStdString(文本)));
  EXPECT_EQ(对话框->概况说明.text(),
            QStringLiteral("CSV 文件，2 行；按 GB18030 读取（中文 Windows 上的 Excel 这样保存 CSV）。"));
  EXPECT_EQ(格(*对话框, 1, 1), QStringLiteral("运动鞋"));
}

TEST_F(批量对话框测试, WithoutAHeaderTheColumnsGoByPosition) {
  const auto 对话框 = 打开(写文件(QStringLiteral("plain.csv"), "boots,1\nshoes,2,H\n"));
  EXPECT_EQ(对话框->列说明.text(),
            QStringLiteral("没有表头，按位置：A 列是关键词，B 列是宝贝ID，C 列（如有）是容错等级。"));
  EXPECT_EQ(格(*对话框, 1, 3), QStringLiteral("H"));
}

TEST_F(批量对话框测试, ChosenColumnsAreReadAsChosen) {
  const auto 对话框 =
      打开(写文件(QStringLiteral("chosen.csv"), "1,boots,x\n2,shoes,y\n"), QStringLiteral("keyword=B,gid=A"));
  EXPECT_EQ(对话框->列说明.text(), QStringLiteral("按指定的列：关键词：B 列，宝贝ID：A 列。"));
  EXPECT_EQ(格(*对话框, 0, 1), QStringLiteral("boots"));
  EXPECT_EQ(格(*对话框, 0, 2), QStringLiteral("1"));
}

TEST_F(批量对话框测试, AWorkbooksSheetCanBeChosen) {
  const scratch 工作;
  const auto 对话框 = 打开(写文件(QStringLiteral("book.xlsx"), QByteArray::fromStdString(openpyxl_workbook(工作))));
  EXPECT_EQ(对话框->概况说明.text(), QStringLiteral("Excel 工作簿，50 行；读取工作表“商品”。"));
  EXPECT_FALSE(对话框->编码框.isEnabled());
  EXPECT_TRUE(对话框->工作表框.isEnabled());
  // The workbook's sheets are offered; the other has one row and no header.
  ASSERT_EQ(对话框->工作表框.count(), 3);
  EXPECT_EQ(对话框->工作表框.itemText(0), QStringLiteral("第一个"));
  EXPECT_EQ(对话框->工作表框.itemText(1), QStringLiteral("商品"));
  对话框->工作表框.setCurrentIndex(对话框->工作表框.findText(QStringLiteral("其他")));
  EXPECT_EQ(对话框->概况说明.text(), QStringLiteral("Excel 工作簿，1 行。"));
  EXPECT_EQ(格(*对话框, 0, 1), QStringLiteral("not"));
  对话框->工作表框.setCurrentIndex(1);
  EXPECT_EQ(对话框->概况说明.text(), QStringLiteral("Excel 工作簿，50 行。"));
  EXPECT_EQ(对话框->选择().工作表, QStringLiteral("商品"));
  // A sheet remembered for the list but gone from it is named in the error.
  批量选择 选择;
  选择.清单 = 对话框->清单框.text();
  选择.工作表 = QStringLiteral("没有这张");
  const 批量对话框 旧的(选择, 商店设置{}, QStringLiteral("M"), nullptr);
  EXPECT_TRUE(旧的.概况说明.text().startsWith(QStringLiteral("无法读取这个清单："))) << utf8(旧的.概况说明.text());
  EXPECT_TRUE(旧的.概况说明.text().contains(QStringLiteral("商品"))) << utf8(旧的.概况说明.text());
  // The sheet chosen is the list's next time.
  对话框->工作表框.setCurrentIndex(对话框->工作表框.findText(QStringLiteral("其他")));
  {
    窗口设置 存储;
    保存批量选择(存储, 对话框->选择());
  }
  const auto 再开 = 打开(对话框->清单框.text());
  EXPECT_EQ(再开->工作表框.currentText(), QStringLiteral("其他"));
  EXPECT_EQ(再开->概况说明.text(), QStringLiteral("Excel 工作簿，1 行。"));
}

TEST_F(批量对话框测试, AShopExportIsReadAsSavedEveryWay) {
  const scratch 工作;
  for (const auto& [名, 内容] : shop_export_forms(工作)) {
    const auto 对话框 = 打开(写文件(QString::fromStdString(名), QByteArray::fromStdString(内容)));
    EXPECT_TRUE(对话框->概况().错误.isEmpty()) << 名 << ": " << utf8(对话框->概况().错误);
    EXPECT_TRUE(对话框->概况说明.text().contains(QStringLiteral("关键词取自 宝贝名称，宝贝ID取自 宝贝ID")))
        << 名 << ": " << utf8(对话框->概况说明.text());
    ASSERT_EQ(对话框->开头表.rowCount(), 2) << 名;
    EXPECT_EQ(格(*对话框, 0, 1), QStringLiteral("雨靴 男款")) << 名;
    EXPECT_EQ(格(*对话框, 1, 2), QStringLiteral("600123456790")) << 名;
    EXPECT_TRUE(格(*对话框, 1, 4).isEmpty()) << 名;
  }
}

TEST_F(批量对话框测试, AShopExportIsReadAsItComesAndTheChoiceIsSaid) {
  const auto 对话框 =
      打开(写文件(QStringLiteral("export.csv"), "宝贝名称,宝贝ID,价格,库存,商家编码\n雨靴,600123,19.9,5,X1\n"));
  EXPECT_EQ(对话框->概况说明.text(), QStringLiteral("CSV 文件，1 行；关键词取自 宝贝名称，宝贝ID取自 宝贝ID。"));
  EXPECT_EQ(格(*对话框, 0, 1), QStringLiteral("雨靴"));
  EXPECT_EQ(格(*对话框, 0, 2), QStringLiteral("600123"));
}

TEST_F(批量对话框测试, UnicodeTextAndSeparatorsAreFoundOrChosen) {
  const auto 对话框 = 打开(
      写文件(QStringLiteral("unicode.txt"), QByteArray::fromStdString(to_utf16("关键词\t宝贝ID\r\n雨靴\t600123\r\n"))));
  EXPECT_EQ(对话框->概况说明.text(),
            QStringLiteral("CSV 文件，1 行；按 UTF-16 读取（Excel 的“Unicode 文本”）；字段之间用制表符分隔。"));
  EXPECT_EQ(格(*对话框, 0, 2), QStringLiteral("600123"));
  // A semicolon list with commas in its keywords is found as such; a
  // separator chosen by hand is used, and kept for the list.
  const QString 清单 = 写文件(QStringLiteral("semi.csv"), "关键词;宝贝ID\n雨靴,红;1\n靴子,蓝;2\n");
  对话框->清单框.setText(清单);
  对话框->查看();
  EXPECT_EQ(对话框->概况说明.text(), QStringLiteral("CSV 文件，2 行；字段之间用分号分隔。"));
  EXPECT_EQ(格(*对话框, 1, 1), QStringLiteral("靴子,蓝"));
  对话框->分隔符框.setCurrentIndex(对话框->分隔符框.findText(QStringLiteral("逗号")));
  EXPECT_EQ(对话框->概况说明.text(), QStringLiteral("CSV 文件，3 行。"));
  EXPECT_EQ(格(*对话框, 1, 1), QStringLiteral("雨靴"));
  EXPECT_EQ(对话框->选择().分隔符, ',');
  窗口设置 存储;
  保存批量选择(存储, 对话框->选择());
  const auto 再开 = 打开(清单);
  EXPECT_EQ(再开->分隔符框.currentText(), QStringLiteral("逗号"));
  EXPECT_EQ(格(*再开, 1, 1), QStringLiteral("雨靴"));
}

TEST_F(批量对话框测试, AHeaderWithoutItsColumnsSaysWhatToChoose) {
  const QString 清单 = 写文件(QStringLiteral("no-id.csv"), "宝贝名称,价格,商家编码\n雨靴,19.9,X1\n");
  const auto 对话框 = 打开(清单);
  EXPECT_EQ(
      对话框->概况说明.text(),
      QStringLiteral("无法读取这个清单：表头里找不到宝贝ID列（找到：宝贝名称、价格、商家编码）。请在“指定列”中填写"
                     "哪一列是什么，例如 keyword=A,gid=C（先确认这些列对不对）。"));
  // The choice, once made, is kept for this list and no other.
  对话框->指定列框.setText(QStringLiteral("keyword=A,gid=C"));
  对话框->查看();
  EXPECT_EQ(格(*对话框, 0, 2), QStringLiteral("X1"));
  对话框->文件夹框.setText(文件夹.filePath(QStringLiteral("out")));
  对话框->accept();
  ASSERT_EQ(对话框->result(), QDialog::Accepted);
  窗口设置 存储;
  保存批量选择(存储, 对话框->选择());
  const auto 再开 = 打开(清单);
  EXPECT_EQ(再开->指定列框.text(), QStringLiteral("keyword=A,gid=C"));
  EXPECT_TRUE(再开->概况().错误.isEmpty()) << utf8(再开->概况().错误);
  再开->清单框.setText(写文件(QStringLiteral("other.csv"), "关键词,宝贝ID\n雨靴,1\n"));
  再开->指定列框.clear();
  再开->查看();
  EXPECT_TRUE(再开->指定列框.text().isEmpty());
  // A workbook whose first sheet holds notes names the sheet with the items.
  const std::string 说明页 =
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
      "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>说明</t></is></c></row></sheetData></worksheet>";
  const std::string 商品页 =
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
      "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>商品名称</t></is></c>"
      "<c r=\"B1\" t=\"inlineStr\"><is><t>商品ID</t></is></c></row></sheetData></worksheet>";
  const auto 工作簿 = 打开(
      写文件(QStringLiteral("book.xlsx"), QByteArray::fromStdString(make_xlsx({{"说明", 说明页}, {"商品", 商品页}}))));
  EXPECT_EQ(
      工作簿->概况说明.text(),
      QStringLiteral("无法读取这个清单：第一个工作表的表头里没有关键词和宝贝ID列（找到：说明）；工作表“商品”里有，"
                     "请在“工作表”中选它。"));
  工作簿->工作表框.setCurrentIndex(工作簿->工作表框.findText(QStringLiteral("商品")));
  EXPECT_TRUE(工作簿->概况().错误.isEmpty()) << utf8(工作簿->概况().错误);
}

TEST_F(批量对话框测试, AFileThatIsNoListIsNamedAndCannotBeRun) {
  // The signature of an OLE2 compound file: an old .xls.
  const auto 对话框 = 打开(
      写文件(QStringLiteral("old.xls"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(1024, '\0')));
  EXPECT_TRUE(对话框->概况说明.text().startsWith(QStringLiteral("无法读取这个清单：")));
  EXPECT_TRUE(对话框->概况说明.text().contains(QStringLiteral("Excel 97-2003"))) << utf8(对话框->概况说明.text());
  对话框->accept();
  EXPECT_EQ(对话框->result(), QDialog::Rejected);
  EXPECT_EQ(对话框->错误说明.text(), QStringLiteral("这个清单无法读取，见上面的说明。"));
}

// Files that are no list, or a list broken or hostile, are refused in the
// window's words, named as the seller named them.
TEST_F(批量对话框测试, HostileAndDamagedListsAreRefusedInChinese) {
  struct hostile {
    const char* name;
    QByteArray bytes;
    QString said;  // after "无法读取这个清单："
  };
  const std::string doctype =
      "<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\">]><worksheet xmlns=\"http://schemas.openxmlformats.org/"
      "spreadsheetml/2006/main\"><sheetData/></worksheet>";
  const hostile cases[] = {
      {"photo.csv", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
       QStringLiteral("photo.csv 是 PNG 图片，不是商品清单；请选择 CSV 或 .xlsx 文件")},
      {"page.xls", QByteArray("<!DOCTYPE html><html><table><tr><td>1</td></tr></table></html>"),
       QStringLiteral("page.xls 是网页（HTML），不是 CSV；请在 Excel 中打开它，另存为 .xlsx 或 CSV")},
      {"cut.xlsx", QByteArray::fromStdString(make_xlsx({{"S", "<worksheet/>"}}).substr(0, 100)),
       QStringLiteral("cut.xlsx 不完整：开头是工作簿，结尾却缺了；请重新复制或下载")},
      {"entities.xlsx", QByteArray::fromStdString(make_xlsx({{"S", doctype}})),
       QStringLiteral(
           "entities.xlsx：其中的 xl/worksheets/sheet1.xml 声明了文档类型（<!DOCTYPE>），电子表格从不需要它，"
           "它还能让小文件解压成几个 GB；不予读取。请在 Excel 或 WPS 中打开它，重新另存为 .xlsx，或把清单导出为 CSV")},
      {"joined.csv", QByteArray::fromStdString("关键词,宝贝ID\n雨靴,1\n" + to_gb18030("拖鞋,2\n")),
       QStringLiteral(
           "joined.csv：清单里既有 UTF-8 文本（第 1-2 行）又有 GB18030 文本（第 3 行），像是几个清单拼在一起，"
           "不能当作一个清单读；请先把每个清单另存为 CSV UTF-8 再拼接，或把编码指定为 UTF-8（命令行：--encoding "
           "UTF-8），"
           "只读 UTF-8 的行、不读其余的行")},
  };
  for (const hostile& c : cases) {
    const auto 对话框 = 打开(写文件(QString::fromUtf8(c.name), c.bytes));
    EXPECT_EQ(对话框->概况说明.text(), QStringLiteral("无法读取这个清单：") + c.said) << c.name;
  }
}

TEST_F(批量对话框测试, NothingRunsWithoutAListOrAFolder) {
  const auto 对话框 = 打开(QString());
  对话框->accept();
  EXPECT_EQ(对话框->错误说明.text(), QStringLiteral("请选择清单。"));
  对话框->清单框.setText(写文件(QStringLiteral("a.csv"), "boots,1\n"));
  对话框->查看();
  对话框->文件夹框.clear();
  对话框->accept();
  EXPECT_EQ(对话框->错误说明.text(), QStringLiteral("请选择保存二维码的文件夹。"));
  对话框->文件夹框.setText(文件夹.filePath(QStringLiteral("out")));
  对话框->accept();
  EXPECT_EQ(对话框->result(), QDialog::Accepted);
  const 批量选择 选择 = 对话框->选择();
  EXPECT_EQ(选择.清单, 文件夹.filePath(QStringLiteral("a.csv")));
  EXPECT_EQ(选择.文件夹, 文件夹.filePath(QStringLiteral("out")));
}

TEST_F(批量对话框测试, AFolderChosenByHandIsKeptWhenTheListChanges) {
  const auto 对话框 = 打开(写文件(QStringLiteral("a.csv"), "boots,1\n"));
  EXPECT_EQ(对话框->文件夹框.text(), 文件夹.filePath(QStringLiteral("a-二维码")));
  对话框->清单框.setText(写文件(QStringLiteral("b.csv"), "boots,1\n"));
  对话框->查看();
  EXPECT_EQ(对话框->文件夹框.text(), 文件夹.filePath(QStringLiteral("b-二维码")));
  对话框->文件夹框.setText(QStringLiteral("/tmp/mine"));
  emit 对话框->文件夹框.textEdited(QStringLiteral("/tmp/mine"));
  对话框->清单框.setText(文件夹.filePath(QStringLiteral("a.csv")));
  对话框->查看();
  EXPECT_EQ(对话框->文件夹框.text(), QStringLiteral("/tmp/mine"));
}

// The label sheet is named after the list, in the folder chosen: before
// there is a list it has no name, and it follows the list and the folder
// as they change.
TEST_F(批量对话框测试, TheLabelSheetIsNamedOnceThereIsAList) {
  const auto 对话框 = 打开(QString());
  对话框->格式框.setCurrentIndex(static_cast<int>(批量格式::标签页));
  对话框->模板框.setCurrentIndex(0);
  const QString 清单 = 写文件(QStringLiteral("shop.csv"), "boots,1\n");
  const QString 大小 = QStringLiteral("每张标签上的二维码最大 ");
  struct 情形 {
    const char* 说明;
    QString 清单;
    std::optional<QString> 文件夹;  // none: as the dialog fills it in
    QString 保存为;                 // empty: no name shown
  };
  const 情形 情形表[] = {
      {"no list yet", QString(), QString(), QString()},
      {"a list brings its folder", 清单, std::nullopt,
       QDir::toNativeSeparators(文件夹.filePath(QStringLiteral("shop-二维码/shop-标签.pdf")))},
      {"a folder chosen by hand", 清单, 文件夹.filePath(QStringLiteral("out")),
       QDir::toNativeSeparators(文件夹.filePath(QStringLiteral("out/shop-标签.pdf")))},
      {"no folder", 清单, QString(), QStringLiteral("shop-标签.pdf")},
      {"the list cleared", QString(), QString(), QString()},
  };
  for (const 情形& 例 : 情形表) {
    对话框->清单框.setText(例.清单);
    对话框->查看();
    if (例.文件夹) 对话框->文件夹框.setText(*例.文件夹);
    const QString 所见 = 对话框->大小说明.text();
    EXPECT_TRUE(所见.startsWith(大小)) << 例.说明 << ": " << utf8(所见);
    EXPECT_FALSE(所见.contains(QStringLiteral("./"))) << 例.说明 << ": " << utf8(所见);
    if (例.保存为.isEmpty())
      EXPECT_FALSE(所见.contains(QStringLiteral("保存为"))) << 例.说明 << ": " << utf8(所见);
    else
      EXPECT_TRUE(所见.endsWith(QStringLiteral("毫米；保存为 ") + 例.保存为)) << 例.说明 << ": " << utf8(所见);
  }
}

// Every shown widget of the dialog (and of its size row) inside its parent
// and clear of its siblings; the names of those that are not.
QStringList 重叠(const QWidget& 父) {
  QStringList 问题;
  std::vector<const QWidget*> 子;
  for (const QObject* 对象 : 父.children())
    if (const auto* 控件 = qobject_cast<const QWidget*>(对象);
        控件 != nullptr && 控件->isVisible() && !控件->isWindow())
      子.push_back(控件);
  const auto 名 = [](const QWidget* 控件) {
    if (!控件->objectName().isEmpty()) return 控件->objectName();
    if (const auto* 标签 = qobject_cast<const QLabel*>(控件)) return 标签->text().left(12);
    return QString::fromLatin1(控件->metaObject()->className());
  };
  for (std::size_t i = 0; i < 子.size(); ++i) {
    if (!父.rect().contains(子[i]->geometry())) 问题 << 名(子[i]) + QStringLiteral(" 超出 ") + 名(&父);
    for (std::size_t j = i + 1; j < 子.size(); ++j)
      if (子[i]->geometry().intersects(子[j]->geometry())) 问题 << 名(子[i]) + QStringLiteral(" 压着 ") + 名(子[j]);
    if (dynamic_cast<const 大小编辑器*>(子[i]) != nullptr) 问题 << 重叠(*子[i]);
  }
  return 问题;
}

// At its default size, with the system's font and one a quarter larger,
// in every format, a list read: nothing overlaps, nothing is cut off, and
// the preview shows its rows.
TEST_F(批量对话框测试, ItsDefaultLayoutOverlapsNothingAtAnyFontScale) {
  const QString 清单 = 写文件(QStringLiteral("宝贝.csv"), "关键词,宝贝ID\n雨靴,1\n拖鞋,2\n凉鞋,3\n");
  const QFont 原字体 = QApplication::font();
  for (const double 比例 : {1.0, 1.25}) {
    QFont 字体 = 原字体;
    字体.setPointSizeF(原字体.pointSizeF() * 比例);
    QApplication::setFont(字体);
    for (int 格式 = 0; 格式 < 3; ++格式) {
      SCOPED_TRACE(std::to_string(比例) + " format " + std::to_string(格式));
      const auto 对话框 = 打开(清单);
      对话框->格式框.setCurrentIndex(格式);
      对话框->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(对话框.get()));
      QApplication::processEvents();
      EXPECT_EQ(重叠(*对话框), QStringList());
      // The preview holds the rows it shows.
      const QRect 表内 = 对话框->开头表.viewport()->rect();
      EXPECT_GE(表内.height(), 3 * 对话框->开头表.rowHeight(0)) << 表内.height();
      对话框->close();
    }
  }
  QApplication::setFont(原字体);
}

// Qt's file dialog lists folders as 文件夹, as it says the rest in Chinese.
TEST(QtTranslations, TheFileDialogsTypesAreChinese) {
  QTemporaryDir 文件夹;
  EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(文件夹.path())), QStringLiteral("文件夹"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Folder"), QStringLiteral("文件夹"));
}

}  // namespace
