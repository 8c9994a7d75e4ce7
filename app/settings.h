#pragma once
// What the window keeps between runs, kept with QSettings under the
// program's name (on Linux ~/.config/Quorvane/quorvane.conf). Every key
// lives in 窗口设置; the dialogs read and write their values through it.

#include <QSettings>
#include <QString>
#include <QVariant>

#include "address/request.h"

struct 商店设置 {
  主机地址 地址;
  bool 转义 = false;  // as typed by default: some users add parameters through the keyword

  friend bool operator==(const 商店设置&, const 商店设置&) = default;
};

// A label printer's resolution and the correction of its drift, kept for
// each label template (a printer is set up for the stock in it).
struct 打印机校准 {
  int dpi = 0;                  // the printer's, 0 when not known
  double 偏移X = 0, 偏移Y = 0;  // mm, right and down
  double 缩放 = 1;

  friend bool operator==(const 打印机校准&, const 打印机校准&) = default;
};

// The organisation and program name QSettings files the settings under.
void 设置程序身份();

class 窗口设置 {
 public:
  // The values the window keeps, each under its own key.
  enum class 项 {
    保存格式,    // the save dialog's last format, "png", "svg", ...
    保存文件夹,  // and folder
    保存标题,    // and whether a PDF carries the keyword and ID
    打印边长,    // the print dialog's code size in mm
    打印标题,
    批量格式,  // the batch dialog's choices
    批量模板,
    批量标题,
    批量裁切线,
    批量编码,
    清单文件夹,  // where the last list was chosen
  };
  // A picture's size as a dialog ("save", "batch") last had it.
  enum class 大小项 { 边长, 单位, dpi };
  // How a list was read last time, kept for each list.
  enum class 清单项 { 工作表, 指定列, 分隔符 };

  QVariant 值(项 哪项, const QVariant& 默认 = {}) const;
  void 存(项 哪项, const QVariant& 值);
  QVariant 值(const QString& 组, 大小项 哪项) const;
  void 存(const QString& 组, 大小项 哪项, const QVariant& 值);
  bool 有(const QString& 清单, 清单项 哪项) const;
  QVariant 值(const QString& 清单, 清单项 哪项) const;
  void 存(const QString& 清单, 清单项 哪项, const QVariant& 值);

  // A stored host that no longer passes the check (an edited file) gives
  // the default host; the other values are kept.
  商店设置 商店() const;
  void 存(const 商店设置& 设置);
  // For the label template of that name; values out of range read as none.
  打印机校准 校准(const QString& 模板) const;
  void 存(const QString& 模板, const 打印机校准& 校准);

 private:
  QSettings 存储_;
};
