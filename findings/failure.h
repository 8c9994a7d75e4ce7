#pragma once
// A finding that ends what was asked: thrown by the libraries, worded by
// the front end that catches it. what() gives the kind's name only.

#include <exception>
#include <optional>
#include <utility>

#include "findings/finding.h"

namespace findings {

class failure : public std::exception {
 public:
  explicit failure(finding found) : found_(std::move(found)) {}
  // A failure and what it led to (a batch stopped at its row), told after it.
  failure(finding found, finding then) : found_(std::move(found)), then_(std::move(then)) {}

  const finding& found() const noexcept { return found_; }
  const std::optional<finding>& then() const noexcept { return then_; }
  const char* what() const noexcept override { return name(found_.what).data(); }

 private:
  finding found_;
  std::optional<finding> then_;
};

}  // namespace findings
