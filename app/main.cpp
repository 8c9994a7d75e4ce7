#include <QApplication>

#include "app/event_pump_hook.h"
#include "app/failure_box.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "app/settings.h"
#include "qrcode/module_lifetime.h"

int main(int argc, char** argv) {
  QApplication 应用(argc, argv);
  设置程序身份();
  // The window speaks Chinese; Qt's own buttons and dialogs too.
  安装Qt中文译文();
  安装异常框();
  安装事件泵();
  // Static, so the module's teardown runs at program end also when a
  // failure report outside a request ends the program.
  static 模块生命周期 模块;

  主窗口类 窗口;
  窗口.show();
  return QApplication::exec();
}
