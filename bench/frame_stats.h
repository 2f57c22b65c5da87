#pragma once
// Per-frame timings of a benchmark run, for what a player feels beside the mean: the median and
// the slow frames (p99), reported as benchmark counters in microseconds.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

class FrameStats {
 public:
  template <class Step>
  void Time(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    const auto end = std::chrono::steady_clock::now();
    micros_.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }

  // Adds mean, median and p99 (and the same per object when `objects` > 0).
  void Report(benchmark::State& state, int objects = 0) {
    if (micros_.empty()) return;
    std::vector<double> sorted = micros_;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double m : sorted) sum += m;
    const double mean = sum / static_cast<double>(sorted.size());
    const double median = sorted[sorted.size() / 2];
    const double p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    state.counters["mean_us"] = mean;
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    if (objects > 0) {
      state.counters["mean_us_per_obj"] = mean / objects;
      state.counters["p99_us_per_obj"] = p99 / objects;
    }
  }

 private:
  std::vector<double> micros_;
};
