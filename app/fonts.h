#pragma once
// The window's fonts: SimSun for the specified boxes, and texts fitted to
// the room their control has, so nothing is clipped or wrapped.

#include <QFont>
#include <QString>
#include <QWidget>

// SimSun at the given pixel size. Where SimSun is missing, a CJK font is
// preferred over fontconfig's Latin default, so Chinese text never shows as
// boxes.
QFont 中文字体(int 像素);

// The largest pixel size from 最大像素 down to 最小像素 at which 文本 fits
// on one line in 宽度 pixels, set as the control's font. The control's
// place stays as it is: the font gives way, not the geometry.
void 适配字号(QWidget& 控件, const QString& 文本, int 宽度, int 最大像素, int 最小像素 = 9);
