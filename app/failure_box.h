#pragma once
// Failure reports of the window program. A report during a request shows
// the box and unwinds to the click handler, which carries on: the window
// keeps the user's texts. A report anywhere else shows the box and ends
// the program.

#include <QString>

#include <exception>
#include <functional>

#include "platform/report_sink.h"

// Shows the report in a box titled 异常标题 with the stop icon, the three
// lines and one OK button, owned by no window and modal for the program.
// 补充, when not empty, is an informative line under the three.
void 显示异常框(const platform::failure_report& 报告, const QString& 补充 = {});

// Thrown once the box of a failed request is closed. The module is
// exception-safe, so the request unwinds to the click handler, which
// catches it.
class 请求已失败 : public std::exception {
 public:
  const char* what() const noexcept override { return "the request failed; the user has seen the report"; }
};

// While it lives, each report shows the box, with the line 补充说明 gives
// for it (empty for none), and then throws 请求已失败.
class 请求失败框 {
 public:
  using 补充函数 = std::function<QString(const platform::failure_report&)>;
  explicit 请求失败框(补充函数 补充说明 = {});

 private:
  platform::scoped_report_sink 守卫_;
};

// Makes the box the sink of reports outside any request (the module's
// start-up): once it is closed the program ends with status 1. Needs the
// QApplication.
void 安装异常框();
