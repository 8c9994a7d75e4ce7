#include "output/csv_rows.h"

namespace output {

namespace {

std::string trimmed_lower(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool is_header(const csv_record& r) {
  if (!r.fault.empty() || r.fields.size() < 2 || r.fields.size() > 3) return false;
  return trimmed_lower(r.fields[0]) == "keyword" && trimmed_lower(r.fields[1]) == "gid" &&
         (r.fields.size() == 2 || trimmed_lower(r.fields[2]) == "level");
}

// The first record, or the one after it when the first is the header.
std::optional<csv_record> first_row(csv_reader& reader) {
  std::optional<csv_record> r = reader.next();
  if (r && is_header(*r)) r = reader.next();
  return r;
}

}  // namespace

csv_rows::csv_rows(const std::string& path) : path_(path), reader_(path) {}

std::optional<batch_item> csv_rows::next() {
  std::optional<csv_record> r = first_ ? first_row(reader_) : reader_.next();
  first_ = false;
  if (!r) return std::nullopt;
  batch_item item;
  item.line = r->line;
  item.fault = std::move(r->fault);
  std::vector<std::string>& f = r->fields;
  if (item.fault.empty() && (f.size() < 2 || f.size() > 3))
    item.fault = "expected keyword,gid or keyword,gid,level, found " + std::to_string(f.size()) +
                 (f.size() == 1 ? " field" : " fields");
  if (!f.empty()) item.keyword = std::move(f[0]);
  if (f.size() > 1) item.gid = std::move(f[1]);
  if (f.size() > 2 && !f[2].empty()) item.level = std::move(f[2]);
  return item;
}

std::optional<std::size_t> csv_rows::count() {
  if (!reader_.rereadable()) return std::nullopt;
  csv_reader again(path_);
  std::size_t rows = 0;
  for (auto r = first_row(again); r; r = again.next()) ++rows;
  return rows;
}

}  // namespace output
