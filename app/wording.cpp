#include "app/wording.h"

#include <new>

#include "output/module_failure.h"
#include "wording/say.h"

QString 中文(const findings::finding& 发现) { return QString::fromStdString(wording::chinese(发现)); }

QString 中文(const findings::failure& 失败) {
  return QString::fromStdString(wording::say(失败, wording::language::chinese));
}

QString 失败原因(const std::exception& 错误) {
  if (const auto* 失败 = dynamic_cast<const findings::failure*>(&错误)) return 中文(*失败);
  if (const auto* 报告 = dynamic_cast<const output::module_failure*>(&错误)) {
    QString 说明 = QString::fromStdString(报告->text());
    if (报告->explanation()) 说明 += QStringLiteral("\n") + 中文(*报告->explanation());
    return 说明;
  }
  if (dynamic_cast<const std::bad_alloc*>(&错误)) return 中文({.what = findings::kind::out_of_memory});
  // Another error's own text.
  return QString::fromUtf8(错误.what());
}
