#pragma once
// The end of a batch: how many files were made and how many rows failed,
// each failed row with its reason, what else the seller should know, and a
// button that opens the folder.

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/batch_runner.h"

class 批量结果框 : public QDialog {
 public:
  批量结果框(const 批量结果& 结果, QWidget* 父);

  QLabel 总结;
  QLabel 说明;
  QPlainTextEdit 失败列表;
  QDialogButtonBox 按钮组;
  // After the box that holds it, so that it goes first and the box does
  // not delete it.
  QPushButton 打开文件夹按钮;

 private:
  QString 文件夹_;
};

// "已生成 195 个文件，5 行没有生成。" and the like.
QString 批量总结(const 批量结果& 结果);
