// What the benchmarks share, and their list. They print figures beside targets, and never fail on one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tovra::bench {

using Arguments = std::vector<std::string>;

/// In megabytes, at 640 x 1120.
constexpr double kMemoryTarget = 150;

/// Milliseconds: on a clock that all processes share, and of processor time used by this thread and process.
double now();
double threadTime();
double processTime();

double milliseconds(const std::function<void()>& work);
double medianMilliseconds(int runs, const std::function<void()>& work);
/// The value that `share` of them do not exceed.
double percentile(std::vector<double> values, double share);

double peakMegabytes();
double residentMegabytes();

/// Runs a shell command, and throws if it fails.
void run(const std::string& command);
/// One word for the shell.
std::string shellWord(const std::string& text);
/// The command that runs a section in a process of its own.
std::string sectionCommand(const std::string& name);

void heading(const std::string& title);
void report(const std::string& what, double value, const std::string& unit,
            std::optional<double> atMost = {});

void benchWindow(const Arguments&);
/// These three take the driver's options and script.
void benchPlay(const Arguments&);
void benchDensePlay(const Arguments&);
void benchUndrawnPlay(const Arguments&);

void benchFrames(const Arguments&);
void benchLibrary(const Arguments&);
void benchBuild(const Arguments&);

}  // namespace tovra::bench
