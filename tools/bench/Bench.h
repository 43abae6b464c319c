// What the benchmarks share, and their list. They print figures beside targets, and never fail on one.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tovra::bench {

double milliseconds(const std::function<void()>& work);
double medianMilliseconds(int runs, const std::function<void()>& work);
double peakMegabytes();

void heading(const std::string& title);
void report(const std::string& what, double value, const std::string& unit,
            std::optional<double> atMost = {});

void benchFrames();
void benchLibrary();

}  // namespace tovra::bench
