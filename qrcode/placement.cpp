#include "qrcode/placement.h"

namespace {
constexpr double 容差 = 1e-7;
}  // namespace

符号布局 布置符号(std::int32_t 模块宽, std::int32_t 模块高, std::int32_t 宽度, std::int32_t 高度,
                  std::int32_t 静区) noexcept {
  const std::int32_t qw = 模块宽 + 2 * 静区;
  const std::int32_t qh = 模块高 + 2 * 静区;
  符号布局 布局;
  布局.输出宽 = 宽度 > qw ? 宽度 : qw;
  布局.输出高 = 高度 > qh ? 高度 : qh;
  // The factor is chosen in floating point, with the module's tolerance:
  // the smaller ratio, truncated.
  const double rw = static_cast<double>(布局.输出宽) / qw;
  const double rh = static_cast<double>(布局.输出高) / qh;
  布局.因子 = static_cast<std::int32_t>(rw - rh < -容差 ? rw : rh);
  布局.左 = (布局.输出宽 - 模块宽 * 布局.因子) / 2;
  布局.上 = (布局.输出高 - 模块高 * 布局.因子) / 2;
  return 布局;
}
