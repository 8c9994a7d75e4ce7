#pragma once
// A symbol's dark modules as few rectangles, for vector formats: each run of
// dark modules in a row, carried down while the rows below have the same
// run. Drawn as one path, they leave no seams between modules.

#include <cstdint>
#include <vector>

#include "containers/byte_matrix.h"

namespace output {

struct module_rectangle {
  std::int32_t x = 0, y = 0, width = 0, height = 0;  // in modules from the top left
  friend bool operator==(const module_rectangle&, const module_rectangle&) = default;
};

std::vector<module_rectangle> dark_rectangles(const 字节矩阵类& symbol);

}  // namespace output
