#pragma once
// A batch's rows from an item list (text in UTF-8, GB18030 or UTF-16, or
// an XLSX, XLS or ODS workbook) through the item-list library, one at a
// time.

#include <memory>
#include <string>

#include "items/item_reader.h"
#include "batch/row_source.h"

namespace output {

class item_rows final : public row_source {
 public:
  // Opens the list; items::error (naming the file) when it cannot be read
  // as one.
  explicit item_rows(const std::string& path, const items::read_options& options = {});
  explicit item_rows(items::item_reader reader) noexcept;

  std::optional<items::item_row> next() override;
  std::optional<std::size_t> count() override;
  std::size_t unread_lines() const override;
  std::vector<findings::finding> notices() const override;

  // What the reader found: its notices (list_read_as_gb18030), the columns it
  // chose, the list's format.
  const items::item_reader& reader() const noexcept { return reader_; }

 private:
  items::item_reader reader_;
};

}  // namespace output
