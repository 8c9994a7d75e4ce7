#pragma once
// Counts the heap blocks and bytes the process takes through malloc (and
// so through operator new, and inside libraries such as iconv), so the
// benchmark can report what one request allocates. Counting is off unless
// a 计数区间 is alive, so the timed runs pay only a flag test.

#include <cstddef>

class 计数区间 {
 public:
  计数区间();
  ~计数区间();
  计数区间(const 计数区间&) = delete;
  计数区间& operator=(const 计数区间&) = delete;

  // Blocks allocated since the interval began (realloc counts as one).
  std::size_t 分配次数() const noexcept;
  // The most bytes held at once since the interval began, counting only
  // what was allocated inside it.
  std::size_t 峰值字节数() const noexcept;
};
