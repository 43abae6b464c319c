/*
 * Makes the folder of a save and holds a lock on a file inside it from construction to
 * destruction, so that a second copy on the same path fails at once instead of waiting.
 */
#include "host/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tovra::host {

SaveFolder::SaveFolder(std::string path) : path_(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (!error && ::access(path_.c_str(), W_OK | X_OK) == 0) {
    lock_ = ::open((path_ + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  }
  // One test for three failures: lock_ is still -1 if the folder could not be made, may not be
  // written to, or the file did not open.
  if (lock_ < 0) {
    if (!error) error.assign(errno, std::generic_category());
    throw std::runtime_error("cannot write to the save folder " + path_ + ": " + error.message());
  }
  // The system lets go of the lock when its holder dies, so a crash leaves nothing to clear up.
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(lock_);
    throw std::runtime_error("another copy of the game is using the save in " + path_);
  }
}

SaveFolder::~SaveFolder() { ::close(lock_); }

std::string SaveFolder::usualPath() {
  // A relative XDG_DATA_HOME counts as unset, so the save never depends on the working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
    return std::string(data) + "/tovra";
  if (const char* home = std::getenv("HOME"); home && home[0])
    return std::string(home) + "/.local/share/tovra";
  throw std::runtime_error("there is no home folder for the save; give --save-dir");
}

}  // namespace tovra::host
