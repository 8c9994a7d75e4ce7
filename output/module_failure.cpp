#include "output/module_failure.h"

#include "output/module_text.h"
#include "qrcode/capacity.h"

namespace output {

namespace {

std::string unix_lines(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace

module_failure::module_failure(const platform::failure_report& report)
    : text_(unix_lines(utf8_text(report.text))), text_too_long_(是文本过长报告(report)) {}

throwing_report_sink::throwing_report_sink()
    : guard_([](const platform::failure_report& report) { throw module_failure(report); }) {}

}  // namespace output
