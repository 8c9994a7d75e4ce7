#pragma once
// An Excel 97-2003 workbook (.xls: BIFF8 or BIFF5 in a compound file),
// which many shop back-ends still export, read through Debian's libfreexl:
// its worksheets by name and a worksheet's rows, with cells as a seller
// sees them (text as typed, numbers as number_text writes them, TRUE and
// FALSE, a formula's last value, dates as libfreexl shows them, marked).
//
// libfreexl reads in a process of its own, bounded in memory (the list's
// budget) and processor time, that streams the rows back: nothing it does
// on a hostile file can take the program or the machine with it.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "items/byte_source.h"
#include "items/record_source.h"

namespace items {

class xls_book {
 public:
  // items::error naming the file when it cannot be read as a workbook.
  explicit xls_book(const byte_source& source);
  ~xls_book();
  xls_book(const xls_book&) = delete;
  xls_book& operator=(const xls_book&) = delete;

  const std::vector<std::string>& sheet_names() const noexcept { return names_; }

  // The rows of the index'th worksheet, read as they are asked for.
  std::unique_ptr<record_source> open(std::size_t index);

 private:
  const byte_source& source_;
  std::string name_;
  std::vector<std::string> names_;
};

}  // namespace items
