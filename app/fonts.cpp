#include "app/fonts.h"

#include <QFontMetrics>

QFont 中文字体(int 像素) {
  QFont 字体(QStringLiteral("SimSun"));
  字体.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("WenQuanYi Zen Hei"),
                    QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback")});
  字体.setPixelSize(像素);
  return 字体;
}

void 适配字号(QWidget& 控件, const QString& 文本, int 宽度, int 最大像素, int 最小像素) {
  QFont 字体 = 控件.font();
  int 像素 = 最大像素;
  for (; 像素 > 最小像素; --像素) {
    字体.setPixelSize(像素);
    if (QFontMetrics(字体).horizontalAdvance(文本) <= 宽度) break;
  }
  字体.setPixelSize(像素);
  控件.setFont(字体);
}
