#include "app/finding_text.h"

#include "findings/failure.h"
#include "wording/say.h"

QString 说法(const findings::finding& 所见) { return QString::fromStdString(wording::chinese(所见)); }

QString 失败原因(const std::exception& 错误) {
  if (const auto* 发现 = dynamic_cast<const findings::failure*>(&错误)) return 说法(发现->found());
  return QString::fromUtf8(错误.what());
}
