#pragma once
// A finished symbol placed in a picture: the record's module matrix itself
// (not a scaled copy) with the routine's placement, which every writer
// draws from, a pixel row at a time.

#include <cstdint>
#include <utility>

#include "containers/byte_matrix.h"
#include "qrcode/placement.h"

namespace output {

class placed_symbol {
 public:
  // The modules stay the caller's and must outlive this object.
  placed_symbol(const 字节矩阵类& modules, std::int32_t width, std::int32_t height, std::int32_t quiet_zone) noexcept
      : modules_(&modules),
        width_(width),
        height_(height),
        quiet_zone_(quiet_zone),
        layout_(布置符号(modules.取宽度(), modules.取高度(), width, height, quiet_zone)) {}
  placed_symbol(字节矩阵类&&, std::int32_t, std::int32_t, std::int32_t) = delete;

  const 字节矩阵类& modules() const noexcept { return *modules_; }
  std::int32_t modules_across() const noexcept { return modules_->取宽度(); }
  std::int32_t width() const noexcept { return width_; }
  std::int32_t height() const noexcept { return height_; }
  std::int32_t quiet_zone() const noexcept { return quiet_zone_; }
  std::int32_t scale() const noexcept { return layout_.因子; }  // pixels per module
  std::int32_t left() const noexcept { return layout_.左; }
  std::int32_t top() const noexcept { return layout_.上; }

  // The symbol with its quiet zone lies wholly inside the picture; when it
  // does not, the picture shows its top left part, as the routine's does.
  bool fits() const noexcept { return layout_.输出宽 == width_ && layout_.输出高 == height_; }
  // The smallest square picture that holds the symbol with its quiet zone.
  std::int32_t smallest_fit() const noexcept { return modules_across() + 2 * quiet_zone_; }

  // The module row that picture row y shows, or -1 for a light row.
  std::int32_t module_row(std::int32_t y) const noexcept { return 图像行的模块行(layout_, modules_->取高度(), y); }

  // Calls runs(begin, end) for each run of dark modules in module row y,
  // as the picture columns [begin, end) it covers, cut at the width.
  template <class F>
  void dark_runs(std::int32_t y, F&& runs) const {
    遍历暗段(*modules_, y, layout_, width_, std::forward<F>(runs));
  }

 private:
  const 字节矩阵类* modules_;
  std::int32_t width_;
  std::int32_t height_;
  std::int32_t quiet_zone_;
  符号布局 layout_;
};

}  // namespace output
