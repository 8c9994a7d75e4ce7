#pragma once
// The one error of the item-list library: a plain English message, ready
// to be printed by the command line or shown by the window as it is.

#include <stdexcept>
#include <string>
#include <vector>

namespace items {

class error : public std::runtime_error {
 public:
  explicit error(const std::string& message) : std::runtime_error(message) {}
};

// A header whose keyword or item ID column cannot be told, with what a
// front end needs to word its own advice: the header cells found, a column
// choice that would read it ("keyword=A,gid=D"; empty when nothing fits),
// and another sheet of the workbook whose header does fit.
class column_error : public error {
 public:
  column_error(const std::string& message, std::vector<std::string> found, std::string suggestion)
      : error(message), found(std::move(found)), suggestion(std::move(suggestion)) {}

  std::vector<std::string> found;
  std::string suggestion;
  std::string sheet;
  bool keyword_found = false;  // the header does name one of the two
  bool gid_found = false;
};

}  // namespace items
