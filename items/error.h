#pragma once
// The one error of the item-list library: what was found, as data
// (findings/kinds.h lists its kinds under items/), worded by the front end
// that shows it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "findings/failure.h"

namespace items {

class error : public findings::failure {
 public:
  explicit error(findings::finding found) : findings::failure(std::move(found)) {}
};

// A header whose keyword or item ID column cannot be told, with what a
// front end needs to word its own advice: the header's cells, a column
// choice that would read it ("keyword=A,gid=D"; empty when nothing fits),
// and another sheet of the workbook whose header does fit.
class column_error : public error {
 public:
  column_error(findings::finding found, std::vector<std::string> cells, std::string suggestion)
      : error(std::move(found)), cells(std::move(cells)), suggestion(std::move(suggestion)) {}

  std::vector<std::string> cells;  // the header's cells found
  std::string suggestion;
  std::string sheet;
  bool keyword_found = false;  // the header does name one of the two
  bool gid_found = false;
};

// A finding of the list named file, and of a part inside it.
inline findings::finding list_finding(findings::kind what, const std::string& file, const std::string& part = {}) {
  findings::finding f;
  f.what = what;
  f.file = file;
  f.part = part;
  return f;
}

// A bound of the list passed: its bytes, its unpacked bytes, its rows.
inline findings::finding bound_finding(findings::kind what, const std::string& file, std::uint64_t limit) {
  findings::finding f = list_finding(what, file);
  f.limit = limit;
  return f;
}

}  // namespace items
