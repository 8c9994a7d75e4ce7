#pragma once
// A report of the module as a C++ exception, so that a caller can say what
// failed and go on (a batch with its next row, the window with its input);
// the module is exception-safe.

#include <exception>
#include <optional>
#include <string>

#include "findings/finding.h"
#include "platform/report_sink.h"

namespace output {

// A report of the module, its three lines already in UTF-8.
class module_failure : public std::exception {
 public:
  explicit module_failure(const platform::failure_report& report);
  const char* what() const noexcept override { return text_.c_str(); }
  // Source, method and message, one per line (LF), without a final newline,
  // as the module writes them.
  const std::string& text() const noexcept { return text_; }

  // The encoder's report of a text too long for the largest QR code, whose
  // own message is empty.
  bool text_too_long() const noexcept { return text_too_long_; }
  // What the caller found out about the failure, for a line below the
  // report (the text's length and the most the level holds).
  void explain(findings::finding found) { explanation_ = std::move(found); }
  const std::optional<findings::finding>& explanation() const noexcept { return explanation_; }

 private:
  std::string text_;
  bool text_too_long_ = false;
  std::optional<findings::finding> explanation_;
};

// While it lives, every module report throws module_failure.
class throwing_report_sink {
 public:
  throwing_report_sink();

 private:
  platform::scoped_report_sink guard_;
};

}  // namespace output
