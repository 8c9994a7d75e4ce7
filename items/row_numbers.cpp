#include "items/row_numbers.h"

namespace items {

void row_numbers::add(std::size_t n) {
  if (count_ > 0 && n <= last_) return;
  ++count_;
  if (!ranges_.empty() && !left_out_ && ranges_.back().last + 1 == n) {
    ranges_.back().last = n;
  } else if (ranges_.size() < ranges_kept && !left_out_) {
    ranges_.push_back({n, n});
  } else {
    left_out_ = true;
  }
  last_ = n;
}

std::string row_numbers::text() const {
  std::string out;
  for (const range& r : ranges_) {
    if (!out.empty()) out += ", ";
    out += std::to_string(r.first);
    if (r.last != r.first) out += "-" + std::to_string(r.last);
  }
  if (left_out_) out += ", …";
  return out;
}

}  // namespace items
