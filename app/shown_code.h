#pragma once
// The code the window shows, kept whole: what was asked for, the picture
// the module drew, and a copy of the symbol's record. Saving, copying,
// dragging and printing use this copy, so they give the code on the screen
// even after 共享二维码 has moved on (a failed request, a batch).

#include <QImage>
#include <QString>

#include <string>

#include "tables/qr_code.h"

// What a click encodes: the joined text and the level text, both GBK.
struct 二维码请求 {
  std::string 内容;
  std::string 级别;
  friend bool operator==(const 二维码请求&, const 二维码请求&) = default;
};

struct 所示二维码 {
  二维码请求 来源;
  QString 关键词;  // as typed, for file names and the caption
  QString 宝贝ID;
  QImage 图像;  // as the module drew it, undimmed
  二维码类 符号;
};
