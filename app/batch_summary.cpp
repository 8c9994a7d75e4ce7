#include "app/batch_summary.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

QString 批量总结(const 批量结果& 结果) {
  QString 总结;
  if (结果.已取消) {
    总结 = 结果.总数 ? QStringLiteral("已取消：处理了 %1 行（共 %2 行），").arg(结果.行数).arg(*结果.总数)
                     : QStringLiteral("已取消：处理了 %1 行，").arg(结果.行数);
  } else if (!结果.停止原因.isEmpty()) {
    总结 = QStringLiteral("在第 %1 行停止：").arg(结果.行数);
  } else if (结果.行数 == 0) {
    return QStringLiteral("清单中没有宝贝，什么也没有生成。");
  } else if (结果.成功 == 0) {
    return QStringLiteral("一个也没有生成：%1 行都有问题（见下面的列表）。").arg(结果.失败());
  } else {
    // What was made and where, then what was not.
    const QString 位置 = QDir::toNativeSeparators(结果.标签页.isEmpty() ? 结果.文件夹 : 结果.标签页);
    总结 = 结果.标签页.isEmpty()
               ? QStringLiteral("已生成 %1 个二维码，保存在 %2").arg(结果.成功).arg(位置)
               : QStringLiteral("已生成 %1 个标签（%2 页），保存在 %3").arg(结果.成功).arg(结果.页数).arg(位置);
    if (结果.失败() > 0) 总结 += QStringLiteral("；%1 行未生成（见下面的列表）").arg(结果.失败());
    return 总结 + QStringLiteral("。");
  }
  总结 += 结果.标签页.isEmpty() ? QStringLiteral("生成了 %1 个二维码文件").arg(结果.成功)
                                : QStringLiteral("%1 张标签排在 %2 页上").arg(结果.成功).arg(结果.页数);
  if (结果.失败() > 0) 总结 += QStringLiteral("，%1 行没有生成").arg(结果.失败());
  return 总结 + QStringLiteral("。");
}

批量结果框::批量结果框(const 批量结果& 结果, QWidget* 父) : QDialog(父), 文件夹_(结果.文件夹) {
  setWindowTitle(QStringLiteral("批量生成"));
  总结.setText(批量总结(结果));
  总结.setWordWrap(true);
  QFont 粗体 = 总结.font();
  粗体.setBold(true);
  总结.setFont(粗体);

  QStringList 各条;
  if (!结果.停止原因.isEmpty()) 各条 << 结果.停止原因;
  if (!结果.标签页.isEmpty() && (结果.已取消 || !结果.停止原因.isEmpty())) {
    // A stopped sheet never takes the sheet's own name.
    const QString 原名 = QDir::toNativeSeparators(结果.标签页);
    QString 条 = 结果.未完成标签页.isEmpty() ? QStringLiteral("没有生成标签页。")
                                             : QStringLiteral("标签页没有完成，已排好的标签保存为 %1。")
                                                   .arg(QDir::toNativeSeparators(结果.未完成标签页));
    if (QFileInfo::exists(结果.标签页)) 条 += QStringLiteral("原有的 %1 没有改动。").arg(原名);
    各条 << 条;
  } else if (结果.成功 > 0 && 结果.标签页.isEmpty()) {
    各条 << (结果.已取消 || !结果.停止原因.isEmpty() ? QStringLiteral("文件在 %1，index.csv 列出了每个文件和它的内容。")
                                                           .arg(QDir::toNativeSeparators(结果.文件夹))
                                                     : QStringLiteral("index.csv 列出了每个文件和它的内容。"));
  }
  各条 << 结果.说明;
  说明.setText(各条.join(u'\n'));
  说明.setWordWrap(true);
  说明.setTextInteractionFlags(Qt::TextSelectableByMouse);
  说明.setVisible(!各条.isEmpty());

  QStringList 失败 = 结果.失败行;
  if (结果.未列出 > 0) 失败 << QStringLiteral("……另有 %1 行没有生成，未列出。").arg(结果.未列出);
  失败列表.setPlainText(失败.join(u'\n'));
  失败列表.setReadOnly(true);
  失败列表.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  失败列表.setVisible(!失败.isEmpty());

  打开文件夹按钮.setText(QStringLiteral("打开文件夹"));
  打开文件夹按钮.setEnabled(QFileInfo(文件夹_).isDir());
  按钮组.addButton(&打开文件夹按钮, QDialogButtonBox::ActionRole);
  按钮组.setStandardButtons(QDialogButtonBox::Close);
  按钮组.button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
  connect(&打开文件夹按钮, &QPushButton::clicked, this,
          [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(文件夹_)); });
  connect(&按钮组, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* const 布局 = new QVBoxLayout(this);
  布局->addWidget(&总结);
  布局->addWidget(&说明);
  布局->addWidget(&失败列表);
  布局->addWidget(&按钮组);
  setMinimumWidth(560);
}
