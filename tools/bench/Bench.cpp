/*
 * Gives the benchmarks their clocks, memory figures, shell commands and printed lines. Wall time
 * is taken by milliseconds, which medianMilliseconds repeats before percentile picks the middle
 * value. The memory figures are read from /proc, and so need Linux.
 */
#include "Bench.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tovra::bench {
namespace {

double timeOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// The key needs its colon, as the file is read word by word: after 'VmRSS:' comes 20480, which
// gives 20. If the key is missing, the result is 0.
double statusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word && word != key;) continue;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace

double now() { return timeOn(CLOCK_MONOTONIC); }
double threadTime() { return timeOn(CLOCK_THREAD_CPUTIME_ID); }
double processTime() { return timeOn(CLOCK_PROCESS_CPUTIME_ID); }

double milliseconds(const std::function<void()>& work) {
  const double start = now();
  work();
  return now() - start;
}

// State that the work keeps carries over from run to run. No runs give 0.
double medianMilliseconds(int runs, const std::function<void()>& work) {
  std::vector<double> times(runs);
  std::ranges::generate(times, [&] { return milliseconds(work); });
  return percentile(std::move(times), 0.5);
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // The index is cut to a whole number: 201 values at 0.5 give 100, the middle one. A share of 1
  // would point past the end, and is held to the last value.
  return values[std::min<std::size_t>(values.size() * share, values.size() - 1)];
}

double peakMegabytes() { return statusMegabytes("VmHWM:"); }
double residentMegabytes() { return statusMegabytes("VmRSS:"); }

void run(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// A quote inside closes the word, adds an escaped quote and opens it again, since nothing can be
// escaped between single quotes.
std::string shellWord(const std::string& text) {
  std::string word = "'";
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

// The link is read here because inside the shell /proc/self would be the shell.
std::string sectionCommand(const std::string& name) {
  return shellWord(std::filesystem::read_symlink("/proc/self/exe")) + " " + name;
}

void heading(const std::string& title) {
  std::printf("\n%s\n", title.c_str());
  // A command started next writes to the same output by itself, and without the flush its lines
  // could come before this one.
  std::fflush(stdout);
}

void report(const std::string& what, double value, const std::string& unit, std::optional<double> atMost) {
  std::printf("  %-52s %10.3f %-6s", what.c_str(), value, unit.c_str());
  if (atMost) std::printf(" at most %.4g: %s", *atMost, value <= *atMost ? "met" : "MISSED");
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace tovra::bench
