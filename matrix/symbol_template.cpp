/*
 * Builds the template of one version once per process by running the matrix builder on a scratch
 * matrix: function patterns, format information and version information. The template then records
 * which cells are data cells and which are dark function cells, as rows and as transposed columns.
 * It also keeps the dark format cells for each of four level settings and eight masks, and cuts
 * the placement walk into segments, each holding the stream bit its first cell takes.
 */
#include "matrix/symbol_template.h"

#include <memory>
#include <mutex>

#include "containers/byte_matrix.h"
#include "matrix/matrix_builder.h"
#include "matrix/placement_walk.h"
#include "tables/error_correction_level.h"

namespace {

constexpr std::int32_t 最大版本号 = 40;
constexpr std::uint8_t 空值 = 255;
// A segment's bits are read 64 at a time: 32 rows of both cells.
constexpr std::int32_t 段最长 = 32;

}  // namespace

const 符号模板& 符号模板::取(std::int32_t 版本号) {
  static std::array<std::once_flag, 最大版本号 + 1> 已建;
  static std::array<std::unique_ptr<const 符号模板>, 最大版本号 + 1> 模板;
  const auto v = static_cast<std::size_t>(版本号);
  // call_once builds each version's template exactly once, even when threads ask for it together;
  // 版本号 indexes the arrays directly, so it must lie in 0..40.
  std::call_once(已建[v], [&] { 模板[v] = std::make_unique<const 符号模板>(版本号); });
  return *模板[v];
}

符号模板::符号模板(std::int32_t 版本号_) : 版本号(版本号_), 宽(17 + 4 * 版本号_) {
  const 矩阵应用类 构建器;
  const auto 宽度 = static_cast<std::size_t>(宽);
  字节矩阵类 矩阵;
  矩阵.置尺寸(宽, 宽);
  构建器.清空矩阵(矩阵);
  构建器.插入基本图形(版本号, 矩阵);
  // The format cells are the ones the format information writes into an
  // empty matrix; their values change with level and mask, so they are
  // kept apart.
  容错级别类 级别;
  字节矩阵类 格式处;
  格式处.置尺寸(宽, 宽);
  构建器.清空矩阵(格式处);
  // 格式处 alone marks which cells are format cells; filling them in 矩阵 as well keeps them from being
  // counted as empty data cells.
  构建器.插入类型信息(级别, 0, 格式处);
  构建器.插入类型信息(级别, 0, 矩阵);
  构建器.插入版本信息(版本号, 矩阵);

  for (std::int32_t y = 0; y < 宽; ++y) {
    for (std::int32_t x = 0; x < 宽; ++x) {
      const std::uint8_t 值 = 矩阵.取单元值(x, y);
      if (值 == 空值) {
        数据行[static_cast<std::size_t>(y)].置(static_cast<std::size_t>(x));
        ++数据格数;
      } else if (格式处.取单元值(x, y) == 空值 && 值 == 1) {
        功能行[static_cast<std::size_t>(y)].置(static_cast<std::size_t>(x));
      }
    }
  }
  const std::size_t 字数 = 所需字数(宽度);
  转置(数据行, 数据列, 字数);
  转置(功能行, 功能列, 字数);

  for (std::int32_t 格式位 = 0; 格式位 < 4; ++格式位) {
    级别.置值(0, 格式位, "");
    for (std::int32_t 掩码 = 0; 掩码 < 8; ++掩码) {
      构建器.插入类型信息(级别, 掩码, 矩阵);
      格式格组& 组 = 格式[static_cast<std::size_t>(格式位)][static_cast<std::size_t>(掩码)];
      for (std::int32_t y = 0; y < 宽; ++y)
        for (std::int32_t x = 0; x < 宽; ++x)
          if (格式处.取单元值(x, y) != 空值 && 矩阵.取单元值(x, y) == 1)
            组.格[组.个数++] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
    }
  }

  // The walk, cut into runs of rows that take data alike.
  std::uint32_t 位 = 0;
  放置段 当前{};
  const auto 结束当前 = [&] {
    if (当前.行数 > 0) 段.push_back(当前);
    当前.行数 = 0;
  };
  按放置顺序(宽, 宽, [&](std::int32_t x, std::int32_t y, std::int32_t d) {
    const auto& 行 = 数据行[static_cast<std::size_t>(y)];
    const auto 格 = static_cast<std::uint8_t>((行.取(static_cast<std::size_t>(x)) ? 1 : 0) |
                                              (行.取(static_cast<std::size_t>(x - 1)) ? 2 : 0));
    // A run ends when its cell pattern or column pair changes, or at 32 rows, so that its bits fit
    // one 64-bit read.
    if (当前.行数 > 0 && (格 != 当前.格 || x != 当前.列 || 当前.行数 == 段最长)) 结束当前();
    if (格 == 0) return;
    if (当前.行数 == 0)
      当前 = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, static_cast<std::int8_t>(d), 格, 位};
    ++当前.行数;
    位 += 格 == 3 ? 2 : 1;
  });
  结束当前();
}
