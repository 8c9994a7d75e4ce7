// Renders the window with a code in it and the picture's context menu open,
// and writes it as a PNG, for the README; with --first, the window as it
// opens on a fresh home folder, for docs/window.md. Usage:
// quorvane_screenshot OUT.png [--first] (any Qt platform; offscreen needs
// no display).

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include "app/event_pump_hook.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "app/settings.h"
#include "qrcode/module_lifetime.h"

int main(int argc, char** argv) {
  QApplication 应用(argc, argv);
  const bool 初见 = argc == 3 && std::strcmp(argv[2], "--first") == 0;
  if (argc != 2 && !初见) {
    std::fprintf(stderr, "usage: %s OUT.png [--first]\n", argv[0]);
    return 2;
  }
  // The picture shows the defaults, never the settings of whoever runs it.
  设置程序身份();
  安装Qt中文译文();
  const QTemporaryDir 设置目录;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, 设置目录.path());
  安装事件泵();
  // Reports keep the default sink (stderr, exit 0): no one is there to close a box.
  static 模块生命周期 模块;

  主窗口类 窗口;
  窗口.show();
  if (初见) {
    QApplication::processEvents();
    return 窗口.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
  }
  窗口.编辑框1.setText(QStringLiteral("运动鞋 男款"));
  窗口.编辑框2.setText(QStringLiteral("600123456789"));
  窗口.组合框1.setCurrentIndex(1);
  QApplication::processEvents();
  窗口.生成二维码();
  QApplication::processEvents();

  // The menu is a window of its own: draw it over the window where it opened.
  const QPoint 菜单处(300, 230);
  窗口.图片菜单.popup(窗口.mapToGlobal(菜单处));
  // As under the pointer of someone about to save it.
  窗口.图片菜单.setActiveAction(&窗口.保存动作);
  QApplication::processEvents();
  QPixmap 画面 = 窗口.grab();
  {
    QPainter 画笔(&画面);
    画笔.drawPixmap(窗口.mapFromGlobal(窗口.图片菜单.pos()), 窗口.图片菜单.grab());
  }
  窗口.图片菜单.hide();

  if (!画面.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
