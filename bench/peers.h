#pragma once
// The peer encoders, each called through its public API only: linked and
// timed, nothing else. Each encodes a workload's bytes at its level and,
// where its API allows, at exactly the given version, and returns the
// symbol's width in modules (0 when it failed).

#include <string>

#include "bench/workloads.h"

int qrencode编码(const 工作负载& 负载, int 版本号);
int qrcodegen编码(const 工作负载& 负载, int 版本号);
// zxing-cpp's writer takes no version: it picks the smallest that fits.
int zxing编码(const 工作负载& 负载, int 版本号);

// The level zxing-cpp's writer puts into a symbol made with the workload's
// level, as its reader finds it ("L", "M", "Q", "H"), for the start-up check.
std::string zxing所写级别(const 工作负载& 负载);

struct 对等库 {
  const char* 名称;
  int (*编码)(const 工作负载&, int);
  bool 固定版本;  // whether the version could be forced
};

inline constexpr 对等库 全部对等库[] = {
    {"qrencode", qrencode编码, true},
    {"qrcodegen", qrcodegen编码, true},
    {"zxing", zxing编码, false},
};
