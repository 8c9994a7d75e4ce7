#pragma once
// Row (or line) numbers gathered for one message, written the short way:
// "2-68, 70, 75-80". Memory stays small whatever the number of rows: only
// the first ranges are kept, the rest counted.

#include <cstddef>
#include <string>
#include <vector>

namespace items {

class row_numbers {
 public:
  static constexpr std::size_t ranges_kept = 20;

  // Numbers come in rising order; one equal to the last is ignored.
  void add(std::size_t n);

  std::size_t count() const noexcept { return count_; }
  bool empty() const noexcept { return count_ == 0; }
  std::size_t first() const noexcept { return ranges_.empty() ? 0 : ranges_.front().first; }
  // "2-68, 70", and ", …" when ranges were left out.
  std::string text() const;

 private:
  struct range {
    std::size_t first, last;
  };
  std::vector<range> ranges_;
  std::size_t count_ = 0;
  std::size_t last_ = 0;
  bool left_out_ = false;
};

}  // namespace items
