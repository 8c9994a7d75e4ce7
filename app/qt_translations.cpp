#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>
#include <memory>
#include <utility>

namespace {

// Qt 6 moved the file dialog's file types ("Folder", "File", "Drive") to
// a context its Chinese catalogue does not have yet.
class 文件类型译文 : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* 上下文, const char* 原文, const char*, int) const override {
    if (std::strcmp(上下文, "QAbstractFileIconProvider") != 0) return {};
    static const std::pair<const char*, const char*> 表[] = {{"Folder", "文件夹"},     {"File", "文件"},
                                                             {"Drive", "驱动器"},      {"Alias", "替身"},
                                                             {"Shortcut", "快捷方式"}, {"Unknown", "未知"}};
    for (const auto& [英文, 中文] : 表)
      if (std::strcmp(原文, 英文) == 0) return QString::fromUtf8(中文);
    return {};
  }
};

}  // namespace

bool 安装Qt中文译文() {
  auto 译文 = std::make_unique<QTranslator>();
  // "qt_zh_CN" names qtbase's catalogue and the other modules' the dialogs use.
  if (!译文->load(QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China), QStringLiteral("qt"),
                  QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  // The application owns it, so it lives as long as the texts it gives.
  译文->setParent(QCoreApplication::instance());
  if (!QCoreApplication::installTranslator(译文.release())) return false;
  auto 补充 = std::make_unique<文件类型译文>(QCoreApplication::instance());
  return QCoreApplication::installTranslator(补充.release());
}
