#include "Bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace tovra::bench {

double milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMilliseconds(int runs, const std::function<void()>& work) {
  std::vector<double> times(runs);
  std::ranges::generate(times, [&] { return milliseconds(work); });
  std::ranges::sort(times);
  return times[runs / 2];
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void heading(const std::string& title) { std::printf("\n%s\n", title.c_str()); }

void report(const std::string& what, double value, const std::string& unit, std::optional<double> atMost) {
  std::printf("  %-44s %9.3f %-6s", what.c_str(), value, unit.c_str());
  if (atMost) std::printf(" at most %.3g: %s", *atMost, value <= *atMost ? "met" : "MISSED");
  std::printf("\n");
}

}  // namespace tovra::bench
