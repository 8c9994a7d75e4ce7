#include "app/failure_box.h"

#include <QMessageBox>

#include <utility>

#include "app/qt_text.h"
#include "module/exception_report.h"

void 显示异常框(const platform::failure_report& 报告, const QString& 补充) {
  QMessageBox 框(QMessageBox::Critical, 到界面文本(异常标题), 到界面文本(报告.text), QMessageBox::Ok);
  框.setTextFormat(Qt::PlainText);
  if (!补充.isEmpty()) 框.setInformativeText(补充);
  // No owner: exec makes it modal for the whole program.
  框.exec();
}

请求失败框::请求失败框(补充函数 补充说明)
    : 守卫_([补充说明 = std::move(补充说明)](const platform::failure_report& 报告) {
        显示异常框(报告, 补充说明 ? 补充说明(报告) : QString());
        throw 请求已失败();
      }) {}

void 安装异常框() {
  platform::set_report_sink([](const platform::failure_report& 报告) {
    显示异常框(报告);
    // The program ends on a failure, so its status must not say success.
    platform::end_program(1);
  });
}
