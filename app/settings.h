#pragma once
// What the window keeps between runs: the shop's host with its scheme, and
// whether keyword and ID are percent-encoded. Kept with QSettings under the
// program's name (on Linux ~/.config/Quorvane/quorvane.conf).

#include <QSettings>

#include "address/request.h"

struct 商店设置 {
  主机地址 地址;
  bool 转义 = false;  // as typed by default: some users add parameters through the keyword

  friend bool operator==(const 商店设置&, const 商店设置&) = default;
};

// The organisation and program name QSettings files the settings under.
void 设置程序身份();

// A stored host that no longer passes the check (an edited file) gives the
// default host; the other values are kept.
商店设置 读取商店设置(const QSettings& 存储);
void 保存商店设置(QSettings& 存储, const 商店设置& 设置);
