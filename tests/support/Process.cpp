/*
 * Runs a command through sh with its output sent to a file in the object's own folder, and reaps
 * it once, after a signal if one is asked for.
 */
#include "support/Process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "runtime/storage/Files.h"

namespace tovra::test {

Process::Process(const std::string& command) {
  // `exec` puts the command in the shell's place, so `id_` is the command's own and a signal
  // reaches it directly.
  const std::string line = "exec >" + folder_.path() + "/output 2>&1 " + command;
  const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
  if (::posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
    throw std::runtime_error("cannot run " + command);
  }
}

int Process::wait() {
  // The id is zeroed as it is reaped, so a later call gives the stored status again and signals no
  // reused id.
  if (id_ != 0) ::waitpid(std::exchange(id_, 0), &status_, 0);
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

int Process::terminate() { return signal(SIGTERM); }
int Process::kill() { return signal(SIGKILL); }

int Process::signal(int number) {
  if (id_ != 0) ::kill(id_, number);
  return wait();
}

std::string Process::output() const { return rt::files::read(folder_.path() + "/output").value_or(""); }

std::string program(const std::string& name) {
  return "'" + (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string() + "'";
}

}  // namespace tovra::test
