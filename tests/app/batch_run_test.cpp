// "批量生成…" run from the window: the files it makes, the summary with
// the failed rows, cancelling in the middle, and the window kept
// responsive (but its button blocked) while the batch runs.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <string>
#include <vector>

#include "app/batch_dialog.h"
#include "app/batch_summary.h"
#include "item_files.h"
#include "items/csv_parser.h"
#include "batch/folder_lock.h"
#include "print/sheet_template.h"
#include "support/pdf_tools.h"
#include "support/readers.h"
#include "support/decoders.h"
#include "window_fixture.h"

namespace {

// Catches what the summary's button would open (moc wants ASCII names).
class url_catcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls << url; }
};

struct 所见结果 {
  bool 出现 = false;
  QString 总结;
  QString 说明;
  QStringList 失败;
  bool 能打开文件夹 = false;
};

class 批量运行测试 : public 窗口测试 {
 protected:
  void SetUp() override {
    窗口测试::SetUp();
    ASSERT_TRUE(临时.isValid());
    输出 = 临时.filePath(QStringLiteral("out"));
    // Never a file manager from a test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &记录, "open");
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    窗口测试::TearDown();
  }

  QString 写清单(const QString& 名, const std::string& 内容) {
    const QString 路径 = 临时.filePath(名);
    QFile 文件(路径);
    EXPECT_TRUE(文件.open(QIODevice::WriteOnly));
    文件.write(内容.data(), static_cast<qint64>(内容.size()));
    return 路径;
  }

  // Runs a batch of the list through the menu's entry and the dialog;
  // 运行中 is called once the progress shows; the summary is read and
  // closed.
  // 询问, when given, answers the question that comes between the dialog
  // and the batch (replace an existing sheet?).
  所见结果 运行(const QString& 清单, const std::function<void()>& 运行中 = {},
                const std::function<void(批量对话框&)>& 设置 = {}, const std::function<void(QMessageBox&)>& 询问 = {}) {
    所见结果 所见;
    操作模态窗口<批量结果框>(
        [&] {
          const auto 开始 = [&] {
            EXPECT_TRUE(操作模态窗口<批量对话框>([&] { 窗口.批量动作.trigger(); },
                                                 [&](批量对话框& 对话框) {
                                                   对话框.清单框.setText(清单);
                                                   对话框.查看();
                                                   对话框.文件夹框.setText(输出);
                                                   if (设置) 设置(对话框);
                                                   对话框.accept();
                                                 }));
          };
          if (询问) {
            EXPECT_TRUE(操作模态窗口<QMessageBox>(开始, 询问));
          } else {
            开始();
          }
          if (运行中 && 窗口.批量() != nullptr) 运行中();
          EXPECT_TRUE(QTest::qWaitFor([&] { return 所见.出现; }, 20000));
        },
        [&](批量结果框& 框) {
          所见.出现 = true;
          所见.总结 = 框.总结.text();
          所见.说明 = 框.说明.text();
          if (!框.失败列表.toPlainText().isEmpty()) 所见.失败 = 框.失败列表.toPlainText().split(u'\n');
          所见.能打开文件夹 = 框.打开文件夹按钮.isEnabled();
          框.打开文件夹按钮.click();
          框.reject();
        });
    return 所见;
  }

  // The codes' files in the folder (not index.csv), by name.
  std::vector<QString> 文件() const {
    std::vector<QString> 名;
    for (const QString& n : QDir(输出).entryList(QDir::Files | QDir::Hidden, QDir::Name))
      if (n != QStringLiteral("index.csv")) 名.push_back(n);
    return 名;
  }

  // index.csv's records after its header: row, file, keyword, gid, level,
  // content, version.
  std::vector<std::vector<std::string>> 索引() const {
    QFile 文件(QDir(输出).filePath(QStringLiteral("index.csv")));
    if (!文件.open(QIODevice::ReadOnly)) return {};
    const QByteArray 内容 = 文件.readAll();
    std::vector<std::vector<std::string>> 记录;
    for (const items::raw_record& r : items::parse_csv(std::string_view(内容.constData(), 内容.size()))) {
      std::vector<std::string> 格;
      for (const items::raw_field& f : r.fields) 格.push_back(f.text);
      记录.push_back(std::move(格));
    }
    if (!记录.empty()) 记录.erase(记录.begin());
    return 记录;
  }

  std::string 扫描PNG(const QString& 名) const {
    QFile 文件(QDir(输出).filePath(名));
    if (!文件.open(QIODevice::ReadOnly)) return {};
    const QByteArray 内容 = 文件.readAll();
    return decoders::read_alike(gray_from_rgb(rgb_from_png(字节集(内容.begin(), 内容.end()))));
  }

  QTemporaryDir 临时;
  QString 输出;
  url_catcher 记录;
};

std::string 清单文本(int 行数) {
  std::string 文本 = "keyword,gid\n";
  for (int i = 1; i <= 行数; ++i) 文本 += "boots " + std::to_string(i) + "," + std::to_string(600000 + i) + "\n";
  return 文本;
}

TEST_F(批量运行测试, ABatchMakesAFileARowAndEndsOnASummary) {
  const 所见结果 所见 = 运行(写清单(QStringLiteral("items.csv"), 清单文本(20)));
  ASSERT_TRUE(所见.出现);
  EXPECT_EQ(所见.总结, QStringLiteral("已生成 20 个二维码，保存在 %1。").arg(输出));
  EXPECT_TRUE(所见.失败.isEmpty());
  // A space is said as the window says it for one code, with what to do.
  EXPECT_TRUE(所见.说明.contains(
      QStringLiteral("关键词中的空格可能让手机扫码只搜到空格前面的字。（20 行：第 1、2、3、4、5 等行）")))
      << utf8(所见.说明);
  EXPECT_TRUE(所见.说明.contains(QStringLiteral("在“设置…”中勾选转义，关键词和宝贝ID就会原样到达店铺。")));
  EXPECT_TRUE(所见.能打开文件夹);
  EXPECT_EQ(记录.urls, QList<QUrl>{QUrl::fromLocalFile(输出)});

  const std::vector<QString> 名 = 文件();
  ASSERT_EQ(名.size(), 20u);
  EXPECT_EQ(名.front(), QStringLiteral("0001-600001.png"));
  const std::vector<std::vector<std::string>> 索引 = this->索引();
  ASSERT_EQ(索引.size(), 20u);
  for (int i : {1, 7, 20}) {
    SCOPED_TRACE(i);
    const std::string 内容 = "http://m.example.com/search_result.html?search_key=boots " + std::to_string(i) +
                             "&gid=" + std::to_string(600000 + i);
    EXPECT_EQ(扫描PNG(名[static_cast<std::size_t>(i - 1)]), 内容);
    // The index lists the file with what it holds.
    const std::vector<std::string>& 行 = 索引[static_cast<std::size_t>(i - 1)];
    ASSERT_GE(行.size(), 6u);
    EXPECT_EQ(行[1], 名[static_cast<std::size_t>(i - 1)].toStdString());
    EXPECT_EQ(行[5], 内容);
  }
  // The window is itself again.
  EXPECT_EQ(窗口.批量(), nullptr);
  EXPECT_TRUE(窗口.按钮1.isEnabled());
  EXPECT_TRUE(窗口.批量动作.isEnabled());
}

TEST_F(批量运行测试, EscapingChosenForThisBatchEscapesItsAddressesOnly) {
  const 所见结果 所见 = 运行(写清单(QStringLiteral("amp.csv"), "keyword,gid\nAT&T case,600001\nboots,600002\n"), {},
                             [](批量对话框& 对话框) { 对话框.本批转义按钮.click(); });
  ASSERT_TRUE(所见.出现);
  const std::vector<std::vector<std::string>> 索引 = this->索引();
  ASSERT_EQ(索引.size(), 2u);
  EXPECT_EQ(索引[0][5], "http://m.example.com/search_result.html?search_key=AT%26T%20case&gid=600001");
  // The window's own setting is still off for the next batch.
  EXPECT_FALSE(窗口.设置().转义);
}

TEST_F(批量运行测试, AWorkbookAsSellersHaveItGivesACodeARow) {
  // The fifty items in a workbook as Excel writes one: a title row above a
  // Chinese header, more columns than needed, IDs stored as numbers.
  const std::string 工作簿 = handmade_workbook();
  const 所见结果 所见 = 运行(写清单(QStringLiteral("items.xlsx"), 工作簿), {}, [](批量对话框& 对话框) {
    EXPECT_TRUE(对话框.概况说明.text().startsWith(QStringLiteral("Excel 工作簿，50 行；跳过了表头上面的标题行")))
        << utf8(对话框.概况说明.text());
  });
  EXPECT_EQ(所见.总结, QStringLiteral("已生成 50 个二维码，保存在 %1。").arg(输出));
  EXPECT_TRUE(所见.说明.contains(QStringLiteral("跳过了表头上面的标题行")));
  const std::vector<QString> 名 = 文件();
  ASSERT_EQ(名.size(), 50u);
  for (std::size_t i = 0; i < 名.size(); ++i) {
    const sample_item& 项 = fifty_items()[i];
    SCOPED_TRACE(项.keyword);
    EXPECT_EQ(扫描PNG(名[i]), "http://m.example.com/search_result.html?search_key=" + 项.keyword + "&gid=" + 项.gid);
  }
}

// A first-time user finds the batch under the button row, without the
// picture's menu; Enter in the list field shows the list, and nothing is
// made before the start button.
TEST_F(批量运行测试, TheBatchIsFoundWithoutAMenuAndEnterOnlyShowsTheList) {
  ASSERT_TRUE(窗口.批量按钮.isVisible());
  EXPECT_EQ(窗口.批量按钮.text(), QStringLiteral("批量生成…"));
  const QString 清单 = 写清单(QStringLiteral("items.csv"), 清单文本(3));
  bool 仍在 = false;
  int 行数 = 0;
  EXPECT_TRUE(操作模态窗口<批量对话框>([&] { QTest::mouseClick(&窗口.批量按钮, Qt::LeftButton); },
                                       [&](批量对话框& 对话框) {
                                         对话框.清单框.setFocus();
                                         键入(对话框.清单框, 清单);
                                         QTest::keyClick(&对话框.清单框, Qt::Key_Return);
                                         QApplication::processEvents();
                                         仍在 = 对话框.isVisible();
                                         行数 = 对话框.开头表.rowCount();
                                         对话框.reject();
                                       }));
  EXPECT_TRUE(仍在) << "Enter started the batch";
  EXPECT_EQ(行数, 3);
  EXPECT_EQ(QDir(临时.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("items.csv")});
}

// 淘宝助理's export (a version line, an English header, the same in
// Chinese) gives its codes without a column choice, in every form.
TEST_F(批量运行测试, AShopAssistantsExportGivesItsItemsCodes) {
  const scratch 临时文件;
  for (const auto& [名, 内容] : assistant_export_forms(临时文件)) {
    SCOPED_TRACE(名);
    QDir(输出).removeRecursively();
    const 所见结果 所见 = 运行(写清单(QString::fromStdString(名), 内容));
    EXPECT_EQ(所见.总结, QStringLiteral("已生成 3 个二维码，保存在 %1。").arg(输出));
    const std::vector<QString> 文件名 = 文件();
    ASSERT_EQ(文件名.size(), assistant_export_items().size());
    for (std::size_t i = 0; i < 文件名.size(); ++i) {
      const auto& [关键词, 宝贝ID] = assistant_export_items()[i];
      EXPECT_EQ(扫描PNG(文件名[i]), "http://m.example.com/search_result.html?search_key=" + 关键词 + "&gid=" + 宝贝ID);
    }
  }
}

TEST_F(批量运行测试, AFolderAnotherBatchHoldsIsRefusedBeforeAnyRow) {
  ASSERT_TRUE(QDir().mkpath(输出));
  const output::folder_lock 别的批量(QFile::encodeName(输出).toStdString());
  所见异常框 所见 = 读取并关闭异常框([&] {
    操作模态窗口<批量对话框>([&] { 窗口.批量动作.trigger(); },
                             [&](批量对话框& 对话框) {
                               对话框.清单框.setText(写清单(QStringLiteral("items.csv"), 清单文本(3)));
                               对话框.查看();
                               对话框.文件夹框.setText(输出);
                               对话框.accept();
                             });
  });
  ASSERT_TRUE(所见.出现);
  EXPECT_EQ(所见.标题, QStringLiteral("批量生成"));
  EXPECT_EQ(所见.文本, QStringLiteral("批量生成没有开始。"));
  EXPECT_EQ(所见.补充, QStringLiteral("另一个批量生成（进程 %1）正在写入 %2；请等它结束，或换一个文件夹")
                           .arg(QCoreApplication::applicationPid())
                           .arg(输出));
  EXPECT_EQ(窗口.批量(), nullptr);
  EXPECT_TRUE(窗口.按钮1.isEnabled());
  // Nothing but the other batch's lock.
  EXPECT_EQ(文件(), std::vector<QString>{QString::fromLatin1(output::folder_lock::file_name)});
}

// A folder that cannot be made stops the batch at its first row, and the
// summary says why in Chinese.
TEST_F(批量运行测试, AFolderThatCannotBeMadeStopsTheBatchWithItsReasonInChinese) {
  QFile 文件(临时.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(文件.open(QIODevice::WriteOnly));
  文件.close();
  输出 = 临时.filePath(QStringLiteral("plain/codes"));
  const 所见结果 所见 = 运行(写清单(QStringLiteral("items.csv"), 清单文本(3)));
  ASSERT_TRUE(所见.出现);
  EXPECT_EQ(所见.总结, QStringLiteral("在第 1 行停止：生成了 0 个二维码文件，1 行没有生成。"));
  EXPECT_TRUE(所见.说明.startsWith(
      QStringLiteral("无法创建文件夹 %1：%2").arg(输出, QString::fromLocal8Bit(std::strerror(ENOTDIR)))))
      << utf8(所见.说明);
  EXPECT_FALSE(QFileInfo::exists(输出));
}

TEST_F(批量运行测试, TheShopsHostAndEscapingApplyToTheBatch) {
  // As typed, with a note on what the characters did.
  所见结果 所见 = 运行(写清单(QStringLiteral("a.csv"), "keyword,gid\na#b,1\nc&d,2\nplain,3\n"));
  EXPECT_TRUE(所见.说明.contains(QStringLiteral("关键词中的“#”会让其后的内容连同宝贝ID一起丢失。（1 行：第 1 行）")))
      << utf8(所见.说明);
  EXPECT_TRUE(所见.说明.contains(QStringLiteral("关键词中的“&”")));
  EXPECT_EQ(扫描PNG(文件().front()), "http://m.example.com/search_result.html?search_key=a#b&gid=1");

  // The settings' host and scheme, and escaping.
  ASSERT_TRUE(操作设置对话框([&] { 窗口.打开设置(); },
                             [](设置对话框& 对话框) {
                               对话框.主机框.setText(QStringLiteral("https://shop.example.com"));
                               对话框.转义框.setChecked(true);
                               对话框.accept();
                             }));
  ASSERT_TRUE(QDir(输出).removeRecursively());
  所见 = 运行(写清单(QStringLiteral("a.csv"), "keyword,gid\na#b,1\n"));
  EXPECT_FALSE(所见.说明.contains(QStringLiteral("“#”")));
  EXPECT_EQ(扫描PNG(文件().front()), "https://shop.example.com/search_result.html?search_key=a%23b&gid=1");
}

TEST_F(批量运行测试, IdsAreTrimmedAndThoseNotAllDigitsAreNamed) {
  const 所见结果 所见 = 运行(写清单(QStringLiteral("ids.csv"), "keyword,gid\nboots, 600123 \nshoes,A-12\nhats,7\n"));
  EXPECT_EQ(所见.总结, QStringLiteral("已生成 3 个二维码，保存在 %1。").arg(输出));
  EXPECT_TRUE(所见.说明.contains(QStringLiteral("宝贝ID不全是数字（1 行：第 2 行），请核对。"))) << utf8(所见.说明);
  EXPECT_EQ(文件(), (std::vector<QString>{QStringLiteral("0001-600123.png"), QStringLiteral("0002-A-12.png"),
                                          QStringLiteral("0003-7.png")}));
}

// Invisible characters are kept, with a note in the window's words naming
// them and their rows; a control character fails its row by name.
TEST_F(批量运行测试, InvisibleCharactersAreNotedAndControlCharactersRefused) {
  const 所见结果 所见 = 运行(写清单(QStringLiteral("a.csv"),
                                    "keyword,gid\nboots,1\xE2\x80\x8B\nhat,\"2\t\"\ncap\xE2\x80\xAE,3\xE2\x80\x8B\n"));
  EXPECT_TRUE(所见.说明.contains(QStringLiteral(
      "宝贝ID中有看不见的字符 U+200B，会原样编进二维码；不需要的话请从清单中删去。（2 行：第 1、3 行）")))
      << utf8(所见.说明);
  EXPECT_TRUE(所见.说明.contains(QStringLiteral(
      "关键词中有看不见的字符 U+202E，它会改变其后文字的显示方向，会原样编进二维码；不需要的话请从清单中删去。")))
      << utf8(所见.说明);
  EXPECT_FALSE(所见.说明.contains(QStringLiteral("原样到达店铺"))) << "escaping changes nothing for them";
  ASSERT_EQ(所见.失败.size(), 1);
  EXPECT_EQ(
      所见.失败[0],
      QStringLiteral("第 2 行（文件第 3 行）：B 列（gid）第 2 个字符是 U+0009（制表符），不能放进网址；请删掉它"));
  EXPECT_EQ(文件().size(), 2u);
}

TEST_F(批量运行测试, FailedRowsAreListedWithTheirReasons) {
  const std::string 长 = std::string(3000, 'x');
  const 所见结果 所见 =
      运行(写清单(QStringLiteral("bad.csv"), "keyword,gid,level\nboots,1,L\nshoes,2,X\n" + 长 + ",3,H\nsocks,4,M\n"));
  EXPECT_EQ(所见.总结, QStringLiteral("已生成 2 个二维码，保存在 %1；2 行未生成（见下面的列表）。").arg(输出));
  ASSERT_EQ(所见.失败.size(), 2);
  EXPECT_TRUE(所见.失败[0].startsWith(QStringLiteral("第 2 行（文件第 3 行）："))) << utf8(所见.失败[0]);
  EXPECT_TRUE(所见.失败[1].startsWith(QStringLiteral("第 3 行（文件第 4 行）："))) << utf8(所见.失败[1]);
  EXPECT_EQ(文件().size(), 2u);
}

// Rows that fail alike are one line with their rows; a header repeated
// inside a joined list is skipped and said.
TEST_F(批量运行测试, RowsThatFailAlikeAreListedOnce) {
  std::string 清单 = "\xEF\xBB\xBF关键词,宝贝ID\n";
  for (int i = 0; i < 67; ++i) 清单 += "boots,6.00123E+11\n";
  清单 += "hat,600123456789.0\nscarf,600123456789\n\xEF\xBB\xBF关键词,宝贝ID\ngloves,600123456790\n";
  const 所见结果 所见 = 运行(写清单(QStringLiteral("joined.csv"), 清单));
  EXPECT_EQ(所见.总结, QStringLiteral("已生成 2 个二维码，保存在 %1；68 行未生成（见下面的列表）。").arg(输出));
  ASSERT_EQ(所见.失败.size(), 2) << utf8(所见.失败.join(u'\n'));
  EXPECT_EQ(所见.失败[0],
            QStringLiteral("第 1-67 行（共 67 行）：B 列（宝贝ID）：宝贝ID被 Excel 缩成科学计数法，后面几位已经丢了；"
                           "请把这一列设为文本格式，重新输入宝贝ID"));
  EXPECT_EQ(所见.失败[1],
            QStringLiteral("第 68 行（文件第 69 行）：B 列（宝贝ID）：600123456789.0 是变成了小数的宝贝ID；"
                           "请去掉“.0”，或把这一列设为文本格式"));
  EXPECT_TRUE(所见.说明.contains(QStringLiteral("跳过了清单中间重复的表头（几个清单拼在一起了？）：文件第 71 行")))
      << utf8(所见.说明);
  EXPECT_EQ(文件().size(), 2u);
}

TEST_F(批量运行测试, CancellingKeepsTheFilesMadeWhole) {
  bool 按钮被挡 = false;
  bool 点击无效 = false;
  const 所见结果 所见 = 运行(写清单(QStringLiteral("many.csv"), 清单文本(3000)), [&] {
    QProgressDialog& 进度 = 窗口.批量()->进度框();
    ASSERT_TRUE(QTest::qWaitFor([&] { return 进度.value() > 0; }, 10000));
    // Meanwhile the window answers, but makes no code of its own.
    按钮被挡 = !窗口.按钮1.isEnabled();
    const auto 之前 = 窗口.所示().has_value();
    窗口.生成二维码();
    点击无效 = 窗口.所示().has_value() == 之前;
    QTest::mouseClick(进度.findChild<QPushButton*>(), Qt::LeftButton);
  });
  EXPECT_TRUE(按钮被挡);
  EXPECT_TRUE(点击无效);
  ASSERT_TRUE(所见.出现);
  EXPECT_TRUE(所见.总结.startsWith(QStringLiteral("已取消：处理了 "))) << utf8(所见.总结);
  const std::vector<QString> 名 = 文件();
  EXPECT_GT(名.size(), 0u);
  EXPECT_LT(名.size(), 3000u);
  EXPECT_EQ(所见.总结, QStringLiteral("已取消：处理了 %1 行（共 3000 行），生成了 %1 个二维码文件。").arg(名.size()));
  // index.csv lists exactly the files there.
  const std::vector<std::vector<std::string>> 索引 = this->索引();
  ASSERT_EQ(索引.size(), 名.size());
  for (std::size_t i = 0; i < 名.size(); ++i) EXPECT_EQ(索引[i][1], 名[i].toStdString());
  // Every file there is whole: nothing half-written, nothing temporary.
  for (const QString& n : 名) {
    ASSERT_TRUE(n.endsWith(QStringLiteral(".png"))) << utf8(n);
    EXPECT_EQ(rgb_from_png([&] {
                QFile f(QDir(输出).filePath(n));
                f.open(QIODevice::ReadOnly);
                const QByteArray b = f.readAll();
                return 字节集(b.begin(), b.end());
              }())
                  .width,
              500);
  }
  EXPECT_FALSE(扫描PNG(名.back()).empty());
  EXPECT_TRUE(窗口.按钮1.isEnabled());
}

TEST_F(批量运行测试, ClosingTheWindowDuringABatchAsksAndKeepsWhatWasMade) {
  const QString 清单 = 写清单(QStringLiteral("many.csv"), 清单文本(3000));
  所见异常框 不关;
  所见异常框 关;
  ASSERT_TRUE(操作模态窗口<批量对话框>([&] { 窗口.批量动作.trigger(); },
                                       [&](批量对话框& 对话框) {
                                         对话框.清单框.setText(清单);
                                         对话框.查看();
                                         对话框.文件夹框.setText(输出);
                                         对话框.accept();
                                       }));
  ASSERT_NE(窗口.批量(), nullptr);
  // "No" keeps the window and the batch.
  不关 = 读取并关闭异常框([&] { 窗口.close(); }, 关闭方式::关闭按钮);
  EXPECT_TRUE(不关.出现);
  EXPECT_TRUE(不关.文本.startsWith(QStringLiteral("批量生成还没有完成。")));
  EXPECT_TRUE(窗口.isVisible());
  EXPECT_NE(窗口.批量(), nullptr);
  // "Yes" stops it and closes, with no summary for a window that is gone.
  bool 答了 = false;
  ASSERT_TRUE(操作模态窗口<QMessageBox>([&] { 窗口.close(); },
                                        [&](QMessageBox& 框) {
                                          答了 = true;
                                          框.button(QMessageBox::Yes)->click();
                                        }));
  EXPECT_TRUE(答了);
  EXPECT_FALSE(窗口.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return 窗口.批量() == nullptr; }, 10000));
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const std::vector<QString> 名 = 文件();
  EXPECT_GT(名.size(), 0u);
  EXPECT_LT(名.size(), 3000u);
  EXPECT_FALSE(扫描PNG(名.back()).empty());
}

TEST_F(批量运行测试, ALabelSheetHoldsEveryRowInOrderWithItsCaption) {
  const 所见结果 所见 = 运行(写清单(QStringLiteral("labels.csv"), 清单文本(30)), {}, [](批量对话框& 对话框) {
    对话框.格式框.setCurrentIndex(static_cast<int>(批量格式::标签页));
    EXPECT_FALSE(对话框.大小框.isVisible() && 对话框.isVisible());
    对话框.模板框.setCurrentIndex(0);  // A4, 24 labels of 70 x 37 mm
    EXPECT_TRUE(对话框.大小说明.text().contains(QStringLiteral("labels-标签.pdf"))) << utf8(对话框.大小说明.text());
  });
  EXPECT_TRUE(所见.总结.startsWith(QStringLiteral("已生成 30 个标签（2 页），保存在 "))) << utf8(所见.总结);
  const std::string 文件 = QFile::encodeName(QDir(输出).filePath(QStringLiteral("labels-标签.pdf"))).toStdString();
  EXPECT_EQ(read_pdf_info(文件).pages, 2);
  const output::sheet_template 模板 = *output::builtin_sheet("a4-3x8");
  for (int 页 = 1; 页 <= 2; ++页) {
    const page_raster 图 = rasterise(文件, 页, 300);
    const int 张数 = 页 == 1 ? 24 : 6;
    for (int i = 0; i < 张数; ++i) {
      const int 行 = (页 - 1) * 24 + i + 1;
      SCOPED_TRACE(行);
      const output::mm_box 框 = output::label_box(模板, static_cast<std::size_t>(i));
      const mm_region 区{框.x, 框.y, 框.width, 框.height};
      EXPECT_TRUE(both_read_region(图, 区,
                                   "http://m.example.com/search_result.html?search_key=boots " + std::to_string(行) +
                                       "&gid=" + std::to_string(600000 + 行)));
      // The caption inside its own label (a few: each look is a pdftotext run).
      if (行 != 1 && 行 != 24 && 行 != 30) continue;
      const std::string 文字 = pdf_text(文件, 页, 区);
      EXPECT_NE(文字.find("boots " + std::to_string(行)), std::string::npos) << 文字;
      EXPECT_NE(文字.find(std::to_string(600000 + 行)), std::string::npos) << 文字;
    }
  }
}

QByteArray 读文件(const QString& 路径) {
  QFile 文件(路径);
  return 文件.open(QIODevice::ReadOnly) ? 文件.readAll() : QByteArray();
}

// A sheet batch stopped halfway never takes the place of a complete sheet
// made before: replacing one is asked first, and a cancelled batch keeps
// its labels under a name of their own.
TEST_F(批量运行测试, ACancelledSheetBatchLeavesTheEarlierSheetIntact) {
  const auto 选标签页 = [](批量对话框& 对话框) {
    对话框.格式框.setCurrentIndex(static_cast<int>(批量格式::标签页));
    对话框.模板框.setCurrentIndex(0);  // A4, 24 labels of 70 x 37 mm
  };
  const QString 清单 = 写清单(QStringLiteral("labels.csv"), 清单文本(30));
  ASSERT_TRUE(运行(清单, {}, 选标签页).总结.startsWith(QStringLiteral("已生成 30 个标签（2 页），保存在 ")));
  const QString 标签页 = QDir(输出).filePath(QStringLiteral("labels-标签.pdf"));
  const QString 未完成 = QDir(输出).filePath(QStringLiteral("labels-标签-未完成.pdf"));
  const QByteArray 完整 = 读文件(标签页);
  ASSERT_FALSE(完整.isEmpty());

  // The list grew; the seller starts again, says yes to replacing the
  // sheet, and cancels.
  写清单(QStringLiteral("labels.csv"), 清单文本(3000));
  QString 问题;
  const 所见结果 所见 = 运行(
      清单,
      [&] {
        QProgressDialog& 进度 = 窗口.批量()->进度框();
        ASSERT_TRUE(QTest::qWaitFor([&] { return 进度.value() > 0; }, 10000));
        QTest::mouseClick(进度.findChild<QPushButton*>(), Qt::LeftButton);
      },
      选标签页,
      [&](QMessageBox& 框) {
        问题 = 框.text();
        框.button(QMessageBox::Yes)->click();
      });
  EXPECT_EQ(问题, QStringLiteral("标签页 %1 已经存在。生成完后替换它吗？（中途停止时不会替换。）")
                      .arg(QDir::toNativeSeparators(标签页)));
  ASSERT_TRUE(所见.出现);
  EXPECT_TRUE(所见.总结.startsWith(QStringLiteral("已取消：处理了 "))) << utf8(所见.总结);
  EXPECT_TRUE(所见.说明.contains(QStringLiteral("标签页没有完成，已排好的标签保存为 %1。原有的 %2 没有改动。")
                                     .arg(QDir::toNativeSeparators(未完成), QDir::toNativeSeparators(标签页))))
      << utf8(所见.说明);

  EXPECT_EQ(读文件(标签页), 完整);
  const std::string 未完成文件 = QFile::encodeName(未完成).toStdString();
  EXPECT_GE(read_pdf_info(未完成文件).pages, 1);
  const output::mm_box 框 = output::label_box(*output::builtin_sheet("a4-3x8"), 0);
  EXPECT_TRUE(both_read_region(rasterise(未完成文件, 1, 300), mm_region{框.x, 框.y, 框.width, 框.height},
                               "http://m.example.com/search_result.html?search_key=boots 1&gid=600001"));
  for (const QString& 名 : 文件()) EXPECT_FALSE(名.startsWith(u'.')) << utf8(名);

  // Saying no to replacing it starts nothing.
  EXPECT_TRUE(操作模态窗口<QMessageBox>(
      [&] {
        EXPECT_TRUE(操作模态窗口<批量对话框>([&] { 窗口.批量动作.trigger(); },
                                             [&](批量对话框& 对话框) {
                                               对话框.清单框.setText(清单);
                                               对话框.查看();
                                               对话框.文件夹框.setText(输出);
                                               选标签页(对话框);
                                               对话框.accept();
                                             }));
      },
      [](QMessageBox& 框) { 框.button(QMessageBox::No)->click(); }));
  EXPECT_EQ(窗口.批量(), nullptr);
  EXPECT_EQ(读文件(标签页), 完整);
}

// Closing the window in the middle of a sheet batch says where its labels
// go, and the earlier sheet stays.
TEST_F(批量运行测试, ClosingTheWindowDuringASheetBatchLeavesTheEarlierSheet) {
  const auto 选标签页 = [](批量对话框& 对话框) {
    对话框.格式框.setCurrentIndex(static_cast<int>(批量格式::标签页));
    对话框.模板框.setCurrentIndex(0);
  };
  const QString 清单 = 写清单(QStringLiteral("labels.csv"), 清单文本(30));
  ASSERT_TRUE(运行(清单, {}, 选标签页).总结.startsWith(QStringLiteral("已生成 30 个标签（2 页），保存在 ")));
  const QString 标签页 = QDir(输出).filePath(QStringLiteral("labels-标签.pdf"));
  const QByteArray 完整 = 读文件(标签页);

  写清单(QStringLiteral("labels.csv"), 清单文本(3000));
  ASSERT_TRUE(操作模态窗口<QMessageBox>(
      [&] {
        EXPECT_TRUE(操作模态窗口<批量对话框>([&] { 窗口.批量动作.trigger(); },
                                             [&](批量对话框& 对话框) {
                                               对话框.清单框.setText(清单);
                                               对话框.查看();
                                               对话框.文件夹框.setText(输出);
                                               选标签页(对话框);
                                               对话框.accept();
                                             }));
      },
      [](QMessageBox& 框) { 框.button(QMessageBox::Yes)->click(); }));
  ASSERT_NE(窗口.批量(), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return 窗口.批量()->进度框().value() > 0; }, 10000));
  QString 问题;
  ASSERT_TRUE(操作模态窗口<QMessageBox>([&] { 窗口.close(); },
                                        [&](QMessageBox& 框) {
                                          问题 = 框.text();
                                          框.button(QMessageBox::Yes)->click();
                                        }));
  EXPECT_EQ(问题, QStringLiteral("批量生成还没有完成。停止并关闭窗口吗？已排好的标签另存为“labels-标签-未完成.pdf”，"
                                 "不替换原有的标签页。"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return 窗口.批量() == nullptr; }, 10000));
  QApplication::processEvents();
  EXPECT_EQ(读文件(标签页), 完整);
  EXPECT_GE(
      read_pdf_info(QFile::encodeName(QDir(输出).filePath(QStringLiteral("labels-标签-未完成.pdf"))).toStdString())
          .pages,
      1);
}

}  // namespace

// The window's part of tests/web/batch.mjs's one list through every front
// end: the list, the folder and the picture come from the environment
// (QUORVANE_ONE_LIST, QUORVANE_ONE_LIST_OUT, QUORVANE_ONE_LIST_FORMAT png
// or svg, QUORVANE_ONE_LIST_SIZE in pixels, QUORVANE_ONE_LIST_DPI); the
// summary with its failed rows goes to QUORVANE_ONE_LIST_OUT.txt. Skipped
// when run alone.
TEST_F(批量运行测试, OneListThroughEveryFrontEnd) {
  const QString 清单 = qEnvironmentVariable("QUORVANE_ONE_LIST");
  if (清单.isEmpty()) GTEST_SKIP() << "run by tests/web/batch.mjs";
  输出 = qEnvironmentVariable("QUORVANE_ONE_LIST_OUT");
  const bool svg = qEnvironmentVariable("QUORVANE_ONE_LIST_FORMAT") == QStringLiteral("svg");
  const double 边长 = qEnvironmentVariable("QUORVANE_ONE_LIST_SIZE").toDouble();
  const int dpi = qEnvironmentVariable("QUORVANE_ONE_LIST_DPI").toInt();
  const 所见结果 所见 = 运行(清单, {}, [&](批量对话框& 对话框) {
    对话框.格式框.setCurrentIndex(svg ? 1 : 0);
    对话框.大小框.单位框.setCurrentIndex(0);
    对话框.大小框.边长框.setValue(边长);
    对话框.大小框.分辨率框.setValue(dpi);
  });
  ASSERT_TRUE(所见.出现);
  QFile 总结(输出 + QStringLiteral(".txt"));
  ASSERT_TRUE(总结.open(QIODevice::WriteOnly));
  总结.write((QStringList{所见.总结, 所见.说明} + 所见.失败).join(u'\n').toUtf8());
}

#include "batch_run_test.moc"
