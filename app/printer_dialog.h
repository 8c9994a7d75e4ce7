#pragma once
// "打印机校准…": for each label template, the label printer's resolution
// and the correction of its drift (an offset in mm and a scale), kept in
// the settings and used by every sheet of that template; and the
// template's calibration page (rulers in mm, a 50 mm square, the labels'
// corners) written as a PDF to print and measure.

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include "app/settings.h"

class 打印机对话框 : public QDialog {
 public:
  打印机对话框(QWidget* 父, const QString& 模板 = {});

  // The chosen template's values as the boxes show them.
  打印机校准 当前() const;
  QString 模板() const;
  // Writes the chosen template's calibration page, with the boxes'
  // correction, to the file; the failure's words, or empty.
  QString 写校准页(const QString& 文件) const;

  void accept() override;

  QComboBox 模板框;
  QComboBox 分辨率框;  // 未知, 203, 300, 600 dpi
  QDoubleSpinBox 偏移X框;
  QDoubleSpinBox 偏移Y框;
  QDoubleSpinBox 缩放框;
  QPushButton 校准页按钮;
  QLabel 说明;
  QDialogButtonBox 按钮组;

 private:
  void 填入(const 打印机校准& 校准);
  void 存当前();
  QString 显示中的模板_;
};
