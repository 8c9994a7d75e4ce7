// quorvane-bench: for each workload, 编码 alone (a new encoder into the
// shared record), 创建二维码 at 500x500, and the peers libqrencode, Nayuki
// qrcodegen and zxing-cpp's writer on the same bytes and level (and
// version, where the peer lets it be forced). After the run it prints the
// medians, our time over each peer's, 创建二维码 over 编码, and the heap
// blocks and peak bytes of one request. --stages adds the time of each
// stage of 编码 on its own.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/median_reporter.h"
#include "bench/peers.h"
#include "bench/stage_profile.h"
#include "bench/workloads.h"
#include "encoder/encoder.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/module_lifetime.h"
#include "qrcode/qr_matrix.h"
#include "qrcode/shared_record.h"
#include "tables/table_globals.h"

namespace {

constexpr int 边长 = 500;
constexpr double 大符号目标 = 0.08;   // 编码 over libqrencode at version 40
constexpr double 小符号目标 = 0.10;   // the same for the default request
constexpr std::size_t 分配目标 = 30;  // heap blocks per 编码
constexpr double 创建目标 = 2.0;      // 创建二维码 at 500x500 over 编码, default request

const 容错级别类& 级别(const 工作负载& 负载) { return 容错级别表.列表[static_cast<std::size_t>(负载.级别序号)]; }

void 编码一次(const 工作负载& 负载) {
  编码类 编码器;
  初始化编码器(编码器);
  编码器.编码(负载.内容, 级别(负载), 共享二维码);
}

struct 负载信息 {
  工作负载 负载;
  int 版本号;
  int zxing版本号;
  std::size_t 编码分配次数;
  std::size_t 创建分配次数;
  std::size_t 峰值字节数;
};

double 比(double a, double b) { return a > 0 && b > 0 ? a / b : -1.0; }

const char* 判定(bool 达到) { return 达到 ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
  const 模块生命周期 生命周期;

  // Our own flag; the rest goes to Google Benchmark.
  bool 分阶段 = false;
  std::vector<char*> 参数;
  for (int a = 0; a < argc; ++a) {
    if (std::string(argv[a]) == "--stages") {
      分阶段 = true;
    } else {
      参数.push_back(argv[a]);
    }
  }

  std::vector<负载信息> 信息;
  for (工作负载& 负载 : 全部工作负载()) {
    编码一次(负载);
    const int 版本号 = 共享二维码.取版本号();
    const int 维长度 = 共享二维码.取维长度();
    for (const 对等库& 库 : 全部对等库) {
      const int 宽 = 库.编码(负载, 版本号);
      if (宽 == 0 || (库.固定版本 && 宽 != 维长度)) {
        std::fprintf(stderr, "%s did not build version %d for %s\n", 库.名称, 版本号, 负载.名称.c_str());
        return 1;
      }
    }
    if (zxing所写级别(负载) != 负载.级别) {
      std::fprintf(stderr, "zxing wrote another level than %s for %s\n", 负载.级别.c_str(), 负载.名称.c_str());
      return 1;
    }
    std::size_t 编码次数 = 0;
    {
      const 计数区间 区间;
      编码一次(负载);
      编码次数 = 区间.分配次数();
    }
    std::size_t 创建次数 = 0;
    std::size_t 峰值 = 0;
    {
      const 计数区间 区间;
      benchmark::DoNotOptimize(创建二维码(负载.内容, 负载.级别, 边长, 边长));
      创建次数 = 区间.分配次数();
      峰值 = 区间.峰值字节数();
    }
    const int zxing版本号 = (zxing编码(负载, 版本号) - 17) / 4;
    信息.push_back({std::move(负载), 版本号, zxing版本号, 编码次数, 创建次数, 峰值});
  }

  std::vector<const 工作负载*> 全部负载;
  for (const 负载信息& i : 信息) {
    const 工作负载* 负载 = &i.负载;
    const int 版本号 = i.版本号;
    全部负载.push_back(负载);
    benchmark::RegisterBenchmark(("编码/" + 负载->名称).c_str(), [负载](benchmark::State& s) {
      for (auto _ : s) 编码一次(*负载);
    });
    for (const 对等库& 库 : 全部对等库) {
      benchmark::RegisterBenchmark((std::string(库.名称) + "/" + 负载->名称).c_str(),
                                   [负载, 版本号, 编码 = 库.编码](benchmark::State& s) {
                                     for (auto _ : s) benchmark::DoNotOptimize(编码(*负载, 版本号));
                                   });
    }
    benchmark::RegisterBenchmark(("创建二维码/" + 负载->名称).c_str(), [负载](benchmark::State& s) {
      for (auto _ : s) benchmark::DoNotOptimize(创建二维码(负载->内容, 负载->级别, 边长, 边长));
    });
  }
  if (分阶段) 注册阶段基准(全部负载);

  // Medians of five runs unless the command line says otherwise.
  std::string 重复 = "--benchmark_repetitions=5";
  std::string 只要汇总 = "--benchmark_report_aggregates_only=true";
  bool 有重复 = false;
  for (const char* a : 参数) 有重复 |= std::string(a).rfind("--benchmark_repetitions", 0) == 0;
  if (!有重复) {
    参数.insert(参数.begin() + 1, 重复.data());
    参数.insert(参数.begin() + 2, 只要汇总.data());
  }
  int 参数数 = static_cast<int>(参数.size());
  benchmark::Initialize(&参数数, 参数.data());
  if (benchmark::ReportUnrecognizedArguments(参数数, 参数.data())) return 1;

  median_reporter 报告器(median_reporter::clock::cpu);
  benchmark::RunSpecifiedBenchmarks(&报告器);
  // Microseconds, or a negative value when the benchmark did not run.
  const auto 微秒 = [&报告器](const std::string& 名) {
    const double 秒 = 报告器.seconds(名);
    return 秒 < 0 ? -1.0 : 秒 * 1e6;
  };
  benchmark::Shutdown();

  std::printf("\n%-13s %3s %9s %11s %6s %11s %6s %11s %4s %6s %10s %6s %7s %8s\n", "workload", "ver", "编码 us",
              "qrencode us", "ratio", "qrcodegen", "ratio", "zxing us", "ver", "ratio", "create500", "/编码", "allocs",
              "peak KiB");
  bool 全部达到 = true;
  for (const 负载信息& i : 信息) {
    const std::string& 名 = i.负载.名称;
    const double 我们 = 微秒("编码/" + 名);
    const double qrencode = 微秒("qrencode/" + 名);
    const double qrcodegen = 微秒("qrcodegen/" + 名);
    const double zxing = 微秒("zxing/" + 名);
    const double 创建 = 微秒("创建二维码/" + 名);
    std::printf("%-13s %3d %9.1f %11.1f %6.3f %11.1f %6.3f %11.1f %4d %6.3f %10.1f %6.2f %7zu %8.1f\n", 名.c_str(),
                i.版本号, 我们, qrencode, 比(我们, qrencode), qrcodegen, 比(我们, qrcodegen), zxing, i.zxing版本号,
                比(我们, zxing), 创建, 比(创建, 我们), i.编码分配次数, static_cast<double>(i.峰值字节数) / 1024.0);
  }
  std::printf(
      "(medians of the runs in µs of CPU time; ratio = 编码 over the peer; /编码 = 创建二维码 at %dx%d over 编码;\n"
      " allocs = heap blocks one 编码 takes; peak = most heap bytes held at once by one 创建二维码,\n"
      " which takes %s blocks; zxing's writer picks its own version, shown under ver)\n",
      边长, 边长, "the number below");
  for (const 负载信息& i : 信息) std::printf("  创建二维码 %s: %zu blocks\n", i.负载.名称.c_str(), i.创建分配次数);

  std::printf("\ntargets:\n");
  for (const 负载信息& i : 信息) {
    const std::string& 名 = i.负载.名称;
    const double r = 比(微秒("编码/" + 名), 微秒("qrencode/" + 名));
    const bool 请求 = 名 == "request_L";
    if (i.版本号 != 40 && !请求) continue;
    const double 目标 = 请求 ? 小符号目标 : 大符号目标;
    const bool 达到 = r > 0 && r <= 目标;
    全部达到 &= 达到;
    std::printf("  %-13s 编码/qrencode %.3f <= %.2f  %s\n", 名.c_str(), r, 目标, 判定(达到));
    if (请求) {
      const double c = 比(微秒("创建二维码/" + 名), 微秒("编码/" + 名));
      const bool 创建达到 = c > 0 && c <= 创建目标;
      全部达到 &= 创建达到;
      std::printf("  %-13s 创建二维码 500x500/编码 %.2f <= %.1f  %s\n", 名.c_str(), c, 创建目标, 判定(创建达到));
    }
  }
  for (const 负载信息& i : 信息) {
    const bool 达到 = i.编码分配次数 <= 分配目标;
    全部达到 &= 达到;
    std::printf("  %-13s heap blocks per 编码 %zu <= %zu  %s\n", i.负载.名称.c_str(), i.编码分配次数, 分配目标,
                判定(达到));
  }

  if (分阶段) {
    std::printf("\nstages of 编码 (medians, µs):\n%-13s", "workload");
    for (const std::string& a : 阶段名) std::printf(" %9s", a.c_str());
    std::printf(" %9s %9s\n", "sum", "编码");
    for (const 负载信息& i : 信息) {
      std::printf("%-13s", i.负载.名称.c_str());
      double 和 = 0;
      for (const std::string& a : 阶段名) {
        const double t = 微秒("stage/" + a + "/" + i.负载.名称);
        和 += t > 0 ? t : 0;
        std::printf(" %9.1f", t);
      }
      std::printf(" %9.1f %9.1f\n", 和, 微秒("编码/" + i.负载.名称));
    }
  }
  std::printf("\n%s\n", 全部达到 ? "all targets met" : "some targets MISSED");
  return 0;
}
