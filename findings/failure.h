#pragma once
// A finding that ends what was asked: thrown by the libraries, worded by
// the front end that catches it. what() gives the kind's name only.

#include <exception>
#include <utility>

#include "findings/finding.h"

namespace findings {

class failure : public std::exception {
 public:
  explicit failure(finding found) : found_(std::move(found)) {}

  const finding& found() const noexcept { return found_; }
  const char* what() const noexcept override { return name(found_.what).data(); }

 private:
  finding found_;
};

}  // namespace findings
