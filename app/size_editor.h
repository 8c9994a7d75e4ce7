#pragma once
// The side of a square picture in pixels or millimetres and the resolution,
// as three controls in a row; switching the unit keeps the size. The save
// dialog and the batch dialog use it.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include <optional>

#include "app/picture_size.h"

class 大小编辑器 : public QWidget {
 public:
  explicit 大小编辑器(const 图片大小& 大小, QWidget* 父 = nullptr);

  图片大小 大小() const;
  // Pixels at the screen's resolution only (a BMP); the values asked for
  // otherwise come back when it is lifted: the millimetres as they were,
  // unless the side was changed meanwhile, which then counts in them.
  void 只用像素(bool 是);

  QDoubleSpinBox 边长框;
  QComboBox 单位框;  // 像素, 毫米
  QSpinBox 分辨率框;

 private:
  void 单位已改(int 索引);

  大小单位 上次单位_;
  // While pixels are forced: the millimetres given before, and the pixels
  // they became.
  std::optional<图片大小> 强制前_;
  double 强制像素_ = 0;
};

// What a size gives, in the label, coloured by how usable it is.
void 显示大小(QLabel& 标签, const 大小结果& 结果, const QString& 附注 = {});
