#include "bench/stage_profile.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "encoder/encoder.h"
#include "matrix/mask_selection.h"
#include "matrix/packed_symbol.h"
#include "qrcode/qr_matrix.h"
#include "tables/table_globals.h"
#include "tables/qr_code.h"

namespace {

const 容错级别类& 级别(const 工作负载& 负载) { return 容错级别表.列表[static_cast<std::size_t>(负载.级别序号)]; }

// What each stage starts from.
struct 阶段输入 {
  编码类 编码器;
  二维码类 记录;
  位向量类 数据码字;
  位向量类 最终位;
  std::int32_t 掩码 = 0;
};

std::shared_ptr<阶段输入> 准备(const 工作负载& 负载) {
  auto 输入 = std::make_shared<阶段输入>();
  初始化编码器(输入->编码器);
  输入->记录.重置();
  输入->编码器.准备数据码字(负载.内容, 级别(负载), 输入->记录, 输入->数据码字);
  const 二维码类& r = 输入->记录;
  输入->编码器.交错容错字节(输入->数据码字, r.取总字节数(), r.取数据字节数(), r.取块数(), 输入->最终位);
  输入->掩码 = 最低罚分掩码(位压缩符号(输入->最终位, r.容错级别().取格式位(), r.取版本号()).各掩码罚分());
  return 输入;
}

void 注册(const std::string& 阶段, const 工作负载& 负载, std::function<void(benchmark::State&)> 体) {
  benchmark::RegisterBenchmark(("stage/" + 阶段 + "/" + 负载.名称).c_str(), std::move(体));
}

}  // namespace

const std::vector<std::string> 阶段名 = {"data", "rs", "place", "score", "final"};

void 注册阶段基准(const std::vector<const 工作负载*>& 全部负载) {
  for (const 工作负载* 负载 : 全部负载) {
    const std::shared_ptr<阶段输入> 输入 = 准备(*负载);
    注册("data", *负载, [负载](benchmark::State& s) {
      for (auto _ : s) {
        编码类 编码器;
        初始化编码器(编码器);
        二维码类 记录;
        记录.重置();
        位向量类 数据码字;
        编码器.准备数据码字(负载->内容, 级别(*负载), 记录, 数据码字);
        benchmark::DoNotOptimize(数据码字);
      }
    });
    注册("rs", *负载, [输入](benchmark::State& s) {
      const 二维码类& r = 输入->记录;
      for (auto _ : s) {
        位向量类 最终位;
        输入->编码器.交错容错字节(输入->数据码字, r.取总字节数(), r.取数据字节数(), r.取块数(), 最终位);
        benchmark::DoNotOptimize(最终位);
      }
    });
    // The matrix stages as 编码 runs them: the data placed once into the
    // version's template, the eight masks scored on the packed lines, the
    // chosen one written into the record's matrix.
    注册("place", *负载, [输入](benchmark::State& s) {
      const 二维码类& r = 输入->记录;
      for (auto _ : s) {
        const 位压缩符号 符号(输入->最终位, r.容错级别().取格式位(), r.取版本号());
        benchmark::DoNotOptimize(&符号);
      }
    });
    注册("score", *负载, [输入](benchmark::State& s) {
      const 二维码类& r = 输入->记录;
      const 位压缩符号 符号(输入->最终位, r.容错级别().取格式位(), r.取版本号());
      for (auto _ : s) benchmark::DoNotOptimize(最低罚分掩码(符号.各掩码罚分()));
    });
    注册("final", *负载, [输入](benchmark::State& s) {
      const 二维码类& r = 输入->记录;
      const 位压缩符号 符号(输入->最终位, r.容错级别().取格式位(), r.取版本号());
      for (auto _ : s) {
        字节矩阵类 矩阵;
        矩阵.置尺寸(r.取维长度(), r.取维长度());
        符号.写入矩阵(输入->掩码, 矩阵);
        二维码类 记录;
        记录.置矩阵(std::move(矩阵));
        benchmark::DoNotOptimize(记录);
      }
    });
  }
}
