#pragma once
// Per-frame timings of a benchmark run, for what a player feels beside the mean: the median and
// the slow frames (p99), reported as benchmark counters in microseconds. Frames are timed in the
// thread's CPU time, so a busy shared machine taking the core away does not pass for a slow frame.
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

class FrameStats {
 public:
  template <class Step>
  void Time(Step&& step) {
    const double start = ThreadMicros();
    step();
    micros_.push_back(ThreadMicros() - start);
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
  static double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
  }
  std::vector<double> micros_;
};
