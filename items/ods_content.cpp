#include "items/ods_content.h"

#include <string_view>
#include <utility>

namespace items {

namespace {

// Rows kept in memory, given as ods_sheet gives them.
class kept_rows final : public record_source {
 public:
  explicit kept_rows(const ods_content::kept_table& table) : table_(table) {}
  std::optional<raw_record> next(const column_filter& keep) override {
    if (row_ == table_.rows.size()) return std::nullopt;
    const ods_content::kept_row& row = table_.rows[row_];
    raw_record r;
    r.source = row.sheet_row + copy_;
    r.width = row.width;
    r.blank = false;
    std::size_t text = text_;
    for (std::size_t i = run_; i < run_ + row.runs; ++i) {
      const ods_content::kept_run& cells = table_.runs[i];
      add_cells(r, cells.first, cells.count, std::string_view(table_.text).substr(text, cells.length),
                cells.error_value, keep);
      text += cells.length;
    }
    if (++copy_ == row.repeats) {
      copy_ = 0;
      ++row_;
      run_ += row.runs;
      text_ = text;
    }
    return r;
  }

 private:
  const ods_content::kept_table& table_;
  std::size_t row_ = 0;
  std::size_t copy_ = 0;
  std::size_t run_ = 0;   // the first run of the row
  std::size_t text_ = 0;  // where its text starts
};

// What keeping a row takes.
std::size_t size_of(const ods_row& row) noexcept {
  std::size_t n = sizeof(ods_content::kept_row);
  for (const ods_row::run& run : row.runs) n += sizeof(ods_content::kept_run) + run.text.size();
  return n;
}

void keep(ods_content::kept_table& table, const ods_row& row) {
  table.rows.push_back(
      {row.sheet_row, row.repeats, static_cast<std::uint32_t>(row.width), static_cast<std::uint32_t>(row.runs.size())});
  for (const ods_row::run& run : row.runs) {
    // Columns and texts are bounded far below 2^32: 16,384 columns, a
    // field's bytes.
    table.runs.push_back({static_cast<std::uint32_t>(run.first), static_cast<std::uint32_t>(run.count),
                          static_cast<std::uint32_t>(run.text.size()), run.error_value});
    table.text += run.text;
  }
}

}  // namespace

ods_content::ods_content(chunk_source& content, const ods_parser::table_filter& whole, std::size_t first_rows,
                         std::size_t field_limit, const xml_bounds& bounds, std::string name, std::size_t budget) {
  bool keeping = true;
  const auto wanted = [&](std::size_t index, const std::string& table_name) {
    if (!keeping) return false;
    const bool all = whole(index, table_name);
    tables_.push_back({all, all || first_rows > 0, {}, {}, {}});
    return tables_.back().kept;
  };
  ods_parser parser(content, wanted, field_limit, bounds, std::move(name));
  // Every column as wide as a field can be: which the reader keeps is not
  // known until the header has been read.
  const column_filter every_column{{}, field_limit};
  std::size_t spent = 0;
  while (parser.next_row(every_column)) {
    spent += size_of(parser.row());
    if (spent > budget) {
      // Too large to hold: the names are still read, the rows no more.
      keeping = false;
      tables_.clear();
      tables_.shrink_to_fit();
      parser.skip_table();
      continue;
    }
    kept_table& table = tables_[parser.table()];
    keep(table, parser.row());
    if (!table.whole && table.rows.size() == first_rows) parser.skip_table();
  }
  for (kept_table& table : tables_) {
    table.rows.shrink_to_fit();
    table.runs.shrink_to_fit();
    table.text.shrink_to_fit();
  }
  names_ = parser.table_names();
}

std::unique_ptr<record_source> ods_content::rows(std::size_t table, bool whole) const {
  if (table >= tables_.size() || !tables_[table].kept || (whole && !tables_[table].whole)) return nullptr;
  return std::make_unique<kept_rows>(tables_[table]);
}

}  // namespace items
