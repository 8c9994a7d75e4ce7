#pragma once
// The label's part of the print dialog (a tab of its own): the code's side
// in millimetres, whether the keyword and ID go under it, and what that
// gives for the shown code. The same choices as a PDF from 保存图片….

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QWidget>

#include "app/picture_size.h"
#include "app/shown_code.h"

class QPrintDialog;

class 打印选项页 : public QWidget {
 public:
  打印选项页(const 所示二维码& 二维码, double 边长, bool 带标题, QWidget* 父 = nullptr);

  double 边长() const { return 边长框.value(); }
  bool 带标题() const { return 标题框.isChecked(); }
  // What the choices give for the code; 不可用 when it cannot be printed so.
  大小结果 结果() const;

  QDoubleSpinBox 边长框;
  QCheckBox 标题框;
  QLabel 说明;

 private:
  void 刷新();

  const 所示二维码& 二维码_;
};

// Qt's print dialog keeps its option tabs behind "Options >>": opens them,
// with the label's tab in front, so the label's size is seen before
// printing. Call it before the dialog shows.
void 展开标签选项(QPrintDialog& 对话框, 打印选项页& 选项页);
