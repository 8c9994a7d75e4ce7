#include "bench/stage_profile.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "encoder/character_split.h"
#include "encoder/encoder.h"
#include "matrix/mask_selection.h"
#include "matrix/matrix_builder.h"
#include "matrix/packed_penalty.h"
#include "qrcode/qr_matrix.h"
#include "qrcode/table_globals.h"
#include "tables/qr_code.h"

namespace {

const 容错级别类& 级别(const 工作负载& 负载) { return 容错级别表.列表[static_cast<std::size_t>(负载.级别序号)]; }

// Steps 1 to 10 of 编码: mode, data bits, version, header, join, padding.
void 数据码字(编码类& 编码器, const 工作负载& 负载, 二维码类& 记录, 位向量类& 头部位) {
  位向量类 数据位;
  位向量子类 连接;
  const 模式类 模式 = 编码器.选择模式(负载.内容);
  编码器.追加数据字节(负载.内容, 模式, 数据位);
  编码器.初始化二维码(数据位.取字节长度(), 级别(负载), 模式, 记录);
  编码器.追加模式信息(模式, 头部位);
  std::int32_t 数目 = 0;
  if (模式.名称() == 模式表[2].名称()) {
    数目 = 数据位.取字节长度();
  } else {
    逐个字符(负载.内容, [&](std::string_view) { ++数目; });
  }
  编码器.追加长度信息(数目, 记录.取版本号(), 模式, 头部位);
  连接.置位向量(头部位);
  连接.追加位向量(数据位);
  连接.交换位向量(头部位);
  编码器.结束数据位(记录.取数据字节数(), 头部位);
}

// What each stage starts from.
struct 阶段输入 {
  编码类 编码器;
  二维码类 记录;
  位向量类 数据码字;
  位向量类 最终位;
  字节矩阵类 掩码0矩阵;
  std::int32_t 掩码 = 0;
};

std::shared_ptr<阶段输入> 准备(const 工作负载& 负载) {
  auto 输入 = std::make_shared<阶段输入>();
  初始化编码器(输入->编码器);
  输入->记录.重置();
  数据码字(输入->编码器, 负载, 输入->记录, 输入->数据码字);
  const 二维码类& r = 输入->记录;
  输入->编码器.交错容错字节(输入->数据码字, r.取总字节数(), r.取数据字节数(), r.取块数(), 输入->最终位);
  输入->掩码0矩阵.置尺寸(r.取维长度(), r.取维长度());
  const 矩阵应用类 构建器;
  构建器.构建矩阵(输入->最终位, r.容错级别(), r.取版本号(), 0, 输入->掩码0矩阵);
  字节矩阵类 工作 = 输入->掩码0矩阵;
  输入->掩码 = 选择掩码(输入->最终位, r.容错级别(), r.取版本号(), 工作);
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
        位向量类 头部位;
        数据码字(编码器, *负载, 记录, 头部位);
        benchmark::DoNotOptimize(头部位);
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
    // Before the template work, 选择掩码 built mask 0 in full, with every
    // check, and scored the masks from it; 编码 then built the chosen one.
    注册("place", *负载, [输入](benchmark::State& s) {
      const 二维码类& r = 输入->记录;
      字节矩阵类 矩阵;
      矩阵.置尺寸(r.取维长度(), r.取维长度());
      for (auto _ : s) {
        const 矩阵应用类 构建器;
        构建器.构建矩阵(输入->最终位, r.容错级别(), r.取版本号(), 0, 矩阵);
        benchmark::DoNotOptimize(矩阵);
      }
    });
    注册("score", *负载, [输入](benchmark::State& s) {
      const 二维码类& r = 输入->记录;
      字节矩阵类 矩阵 = 输入->掩码0矩阵;
      for (auto _ : s) {
        // The scoring leaves mask 7 in the matrix; the next round does the
        // same work on it.
        const 矩阵应用类 构建器;
        字节矩阵类 功能图形;
        功能图形.置尺寸(矩阵.取宽度(), 矩阵.取高度());
        构建器.清空矩阵(功能图形);
        构建器.插入基本图形(r.取版本号(), 功能图形);
        构建器.插入类型信息(r.容错级别(), 0, 功能图形);
        构建器.插入版本信息(r.取版本号(), 功能图形);
        benchmark::DoNotOptimize(位压缩各掩码罚分(构建器, r.容错级别(), 矩阵, 功能图形));
      }
    });
    注册("final", *负载, [输入](benchmark::State& s) {
      const 二维码类& r = 输入->记录;
      for (auto _ : s) {
        const 矩阵应用类 构建器;
        字节矩阵类 矩阵;
        矩阵.置尺寸(r.取维长度(), r.取维长度());
        构建器.构建矩阵(输入->最终位, r.容错级别(), r.取版本号(), 输入->掩码, 矩阵);
        二维码类 记录;
        记录.置矩阵(std::move(矩阵));
        benchmark::DoNotOptimize(记录);
      }
    });
  }
}
