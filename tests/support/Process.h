// A shell command that runs beside the test.
#pragma once

#include <sys/types.h>

#include <string>

#include "runtime/storage/TempFolder.h"

namespace tovra::test {

class Process {
 public:
  explicit Process(const std::string& command);
  ~Process() { terminate(); }

  /// All give its exit status, or -1 if a signal ended it.
  int wait();
  int terminate();
  /// Gives it no chance to tidy up.
  int kill();
  /// What it has printed so far.
  std::string output() const;

 private:
  int signal(int number);

  rt::TempFolder folder_;
  pid_t id_ = 0;
  int status_ = 0;
};

/// The path of one of the programs that were built beside the test, quoted for the shell.
std::string program(const std::string& name);

}  // namespace tovra::test
