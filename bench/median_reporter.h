#pragma once
// The console report, and behind it the median of each benchmark (or its
// single run) kept by name, for the summaries printed after the table.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class median_reporter : public benchmark::ConsoleReporter {
 public:
  // The encoder is timed in CPU time (steady under load), whole programs in
  // wall-clock time (what a user waits for).
  enum class clock { cpu, real };
  explicit median_reporter(clock c) : clock_(c) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      const double t = clock_ == clock::cpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
      seconds_[r.run_name.function_name] = t / per_second(r.time_unit);
    }
  }

  // Seconds, or a negative value when the benchmark did not run.
  double seconds(const std::string& name) const {
    const auto it = seconds_.find(name);
    return it == seconds_.end() ? -1.0 : it->second;
  }

 private:
  static double per_second(benchmark::TimeUnit u) {
    switch (u) {
      case benchmark::kSecond: return 1;
      case benchmark::kMillisecond: return 1e3;
      case benchmark::kMicrosecond: return 1e6;
      default: return 1e9;
    }
  }
  clock clock_;
  std::map<std::string, double> seconds_;
};
