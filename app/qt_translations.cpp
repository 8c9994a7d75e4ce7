#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

bool 安装Qt中文译文() {
  auto 译文 = std::make_unique<QTranslator>();
  // "qt_zh_CN" names qtbase's catalogue and the other modules' the dialogs use.
  if (!译文->load(QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China), QStringLiteral("qt"),
                  QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  // The application owns it, so it lives as long as the texts it gives.
  译文->setParent(QCoreApplication::instance());
  return QCoreApplication::installTranslator(译文.release());
}
