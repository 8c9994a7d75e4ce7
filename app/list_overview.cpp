#include "app/list_overview.h"

#include <QFile>

#include <exception>

#include "app/wording.h"
#include "batch/row_step.h"
#include "items/column_names.h"
#include "items/error.h"

namespace {

// Rows named in the dialog; the rest are counted.
constexpr std::size_t 最多列出 = 5;

// Whether the row's keyword or ID would change the address unescaped.
bool 改地址(const items::item_row& 行) {
  if (!行.usable()) return false;
  try {
    return !output::address_changes(行.keyword, 行.gid).empty();
  } catch (const std::exception&) {
    return false;  // the batch says why the row cannot be made
  }
}

}  // namespace

QString 角色名(items::column_role 角色) {
  switch (角色) {
    case items::column_role::keyword: return QStringLiteral("关键词");
    case items::column_role::gid: return QStringLiteral("宝贝ID");
    case items::column_role::level: return QStringLiteral("容错等级");
    case items::column_role::caption: return QStringLiteral("标题");
    case items::column_role::copies: return QStringLiteral("份数");
  }
  return {};
}

QString 列的说明(const items::column_choice& 列) {
  if (列.by_position) return QStringLiteral("没有表头，按位置：A 列是关键词，B 列是宝贝ID，C 列（如有）是容错等级。");
  QStringList 各列;
  for (const items::column_role 角色 : items::all_roles) {
    const std::optional<std::size_t> 序号 = 列.of(角色);
    if (!序号) continue;
    QString 项 = 角色名(角色) + QStringLiteral("：") + QString::fromStdString(items::column_letters(*序号)) +
                 QStringLiteral(" 列");
    if (*序号 < 列.header.size() && !items::normalised_header(列.header[*序号]).empty())
      项 += QStringLiteral("（") + QString::fromStdString(std::string(items::trimmed_header(列.header[*序号]))) +
            QStringLiteral("）");
    各列 << 项;
  }
  const QString 来由 = 列.has_header ? QStringLiteral("按表头") : QStringLiteral("按指定的列");
  return 来由 + QStringLiteral("：") + 各列.join(QStringLiteral("，")) +
         (列.has_header ? QStringLiteral("；其余的列不用。") : QStringLiteral("。"));
}

QString 列错误说明(const items::column_error& 错误) {
  QStringList 找到;
  for (const std::string& 名 : 错误.cells) 找到 << QString::fromStdString(名);
  if (!错误.sheet.empty())
    return (找到.isEmpty() ? QStringLiteral("第一个工作表是空的")
                           : QStringLiteral("第一个工作表的表头里没有关键词和宝贝ID列（找到：%1）")
                                 .arg(找到.join(QStringLiteral("、")))) +
           QStringLiteral("；工作表“%1”里有，请在“工作表”中选它。").arg(QString::fromStdString(错误.sheet));
  const QString 缺少 = 错误.keyword_found ? QStringLiteral("宝贝ID列")
                       : 错误.gid_found   ? QStringLiteral("关键词列")
                                          : QStringLiteral("关键词列和宝贝ID列");
  QString 说明 = 找到.isEmpty()
                     ? QStringLiteral("表头里找不到%1。").arg(缺少)
                     : QStringLiteral("表头里找不到%1（找到：%2）。").arg(缺少, 找到.join(QStringLiteral("、")));
  if (!错误.suggestion.empty())
    return 说明 + QStringLiteral("请在“指定列”中填写哪一列是什么，例如 %1（先确认这些列对不对）。")
                      .arg(QString::fromStdString(错误.suggestion));
  return 说明 + QStringLiteral("请在“指定列”中填写哪一列是关键词、哪一列是宝贝ID，例如 keyword=B,gid=D。");
}

清单概况 查看清单(const QString& 路径, const items::read_options& 选项, std::size_t 开头行数) {
  清单概况 概况;
  try {
    const std::string 文件 = QFile::encodeName(路径).toStdString();
    const std::string 名称 = QFile::encodeName(路径.section(u'/', -1)).toStdString();
    items::item_reader 清单 = items::item_reader::open_file(文件, 选项, 名称);
    概况.格式 = 清单.format();
    const items::column_choice& 列 = 清单.columns();
    概况.列 = 列的说明(列);
    if (列.shop_export) {
      const auto 表头 = [&](std::size_t 序号) {
        return 序号 < 列.header.size() ? QString::fromStdString(std::string(items::trimmed_header(列.header[序号])))
                                       : QString::fromStdString(items::column_letters(序号)) + QStringLiteral(" 列");
      };
      概况.取自 = QStringLiteral("关键词取自 %1，宝贝ID取自 %2").arg(表头(*列.keyword), 表头(*列.gid));
    }
    概况.行数 = 清单.row_count();
    while (概况.开头.size() < 开头行数) {
      std::optional<items::item_row> 行 = 清单.next();
      if (!行) break;
      概况.开头.push_back(std::move(*行));
    }
    // The whole list is read before the batch starts: a workbook's rows are
    // counted, damage further down comes out, and every row whose keyword
    // or ID would change the address is found.
    std::uint64_t 行数 = 0;
    const auto 看行 = [&](const items::item_row& 行) {
      ++行数;
      if (改地址(行)) {
        if (概况.改地址的行.size() < 最多列出) 概况.改地址的行.push_back(行.ordinal);
        ++概况.改地址行数;
      }
    };
    for (const items::item_row& 行 : 概况.开头) 看行(行);
    if (概况.开头.size() == 开头行数) {
      while (const std::optional<items::item_row> 行 = 清单.next()) 看行(*行);
    }
    // After the rows read: what they showed (a header repeated further
    // down) is said too.
    for (const findings::finding& 提示 : 清单.notices()) 概况.提示 << 中文(提示);
    if (!概况.行数) 概况.行数 = 行数;
  } catch (const items::column_error& 错误) {
    概况.错误 = 列错误说明(错误);
  } catch (const std::exception& 错误) {
    概况.错误 = 失败原因(错误);
  }
  return 概况;
}
