#include "items/ods_content.h"

#include <utility>

namespace items {

namespace {

// Rows kept in memory, given as ods_sheet gives them.
class kept_rows final : public record_source {
 public:
  explicit kept_rows(const std::vector<ods_row>& rows) : rows_(rows) {}
  std::optional<raw_record> next(const column_filter& keep) override {
    if (next_ == rows_.size()) return std::nullopt;
    const ods_row& row = rows_[next_];
    raw_record r = row.record(keep);
    r.source += copy_;
    if (++copy_ == row.repeats) {
      copy_ = 0;
      ++next_;
    }
    return r;
  }

 private:
  const std::vector<ods_row>& rows_;
  std::size_t next_ = 0;
  std::size_t copy_ = 0;
};

std::size_t size_of(const ods_row& row) noexcept {
  std::size_t n = sizeof row;
  for (const ods_row::run& run : row.runs) n += sizeof run + run.text.capacity();
  return n;
}

}  // namespace

ods_content::ods_content(chunk_source& content, const ods_parser::table_filter& whole, std::size_t first_rows,
                         std::size_t field_limit, const xml_bounds& bounds, std::string name, std::size_t budget) {
  bool keeping = true;
  const auto wanted = [&](std::size_t index, const std::string& table_name) {
    if (!keeping) return false;
    const bool all = whole(index, table_name);
    tables_.push_back({all, all || first_rows > 0, {}});
    return tables_.back().kept;
  };
  ods_parser parser(content, wanted, field_limit, bounds, std::move(name));
  // Every column as wide as a field can be: which the reader keeps is not
  // known until the header has been read.
  const column_filter every_column{{}, field_limit};
  std::size_t spent = 0;
  while (parser.next_row(every_column)) {
    kept_table& table = tables_[parser.table()];
    spent += size_of(parser.row());
    if (spent > budget) {
      // Too large to hold: the names are still read, the rows no more.
      keeping = false;
      tables_.clear();
      tables_.shrink_to_fit();
      parser.skip_table();
      continue;
    }
    table.rows.push_back(parser.row());
    if (!table.whole && table.rows.size() == first_rows) parser.skip_table();
  }
  names_ = parser.table_names();
}

std::unique_ptr<record_source> ods_content::rows(std::size_t table, bool whole) const {
  if (table >= tables_.size() || !tables_[table].kept || (whole && !tables_[table].whole)) return nullptr;
  return std::make_unique<kept_rows>(tables_[table].rows);
}

}  // namespace items
