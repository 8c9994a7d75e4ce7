#pragma once
// The one error of the item-list library: a plain English message, ready
// to be printed by the command line or shown by the window as it is.

#include <stdexcept>
#include <string>

namespace items {

class error : public std::runtime_error {
 public:
  explicit error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace items
