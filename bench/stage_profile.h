#pragma once
// The stage profile: each stage of 编码 timed on its own, on the inputs the
// stages before it made for the same workload. Registered by --stages.

#include <string>
#include <vector>

#include "bench/workloads.h"

// The stages in the order 编码 runs them, as they name the benchmarks
// ("stage/<name>/<workload>").
extern const std::vector<std::string> 阶段名;

void 注册阶段基准(const std::vector<const 工作负载*>& 负载);
