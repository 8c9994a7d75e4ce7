#pragma once
// The size a saved code is drawn at: the picture's own 500 pixels, or a
// side in pixels or millimetres at a resolution, and what that gives for
// the shown symbol (its pixels, printed size and module size), worded for
// the save dialog. Kept between runs.

#include <QString>

#include <cstddef>

#include "app/settings.h"
#include "output/image_format.h"
#include "output/image_options.h"
#include "output/physical_size.h"
#include "tables/qr_code.h"

enum class 大小单位 { 像素, 毫米 };

struct 图片大小 {
  double 边长 = output::default_size;  // in the unit; codes are square
  大小单位 单位 = 大小单位::像素;
  int dpi = output::default_dpi;

  friend bool operator==(const 图片大小&, const 图片大小&) = default;
};

// What the size gives for a symbol in a format.
struct 大小结果 {
  enum class 状态 { 可用, 提醒, 不可用 };
  状态 状况 = 状态::可用;
  QString 说明;                // for the dialog: what it gives, and a second line on what is wrong
  output::image_options 选项;  // meaningful unless 不可用
};

// A BMP is the window's own picture: whole pixels, no resolution. A side
// in millimetres, or a resolution other than the default, asks for a
// physical size (the PNG's resolution, the SVG's millimetres). A PDF is
// the code's side in millimetres (pixels at the resolution), on a page
// that holds 标题行数 caption lines under it. Without a symbol (a batch,
// whose codes differ) nothing is said about modules.
大小结果 计算大小(const 图片大小& 大小, output::image_format 格式, const 二维码类* 符号, std::size_t 标题行数 = 0);

// Kept under 组 ("save", "batch"); values that were never stored, or are
// out of range, give the defaults.
图片大小 读取图片大小(const 窗口设置& 设置, const QString& 组);
void 保存图片大小(窗口设置& 设置, const QString& 组, const 图片大小& 大小);
