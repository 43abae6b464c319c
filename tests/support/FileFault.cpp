// Loaded into a program before everything else (LD_PRELOAD), it numbers each operation that changes a file
// in one folder, and can end the program at once just before a chosen one, as a pulled plug would.
//
//   FILE_FAULT_FOLDER  the folder
//   FILE_FAULT_AT      kills the program before that operation, counting from 1; 0 or none runs to the end
//   FILE_FAULT_LOG     a file that gets a line for each operation: its number, what it is and its file
//
// Only the C library's entry points are caught, so stdio, which calls the system directly, goes unseen.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <tuple>

namespace {

// A descriptor beyond these 64 open at once is not remembered, and its writes go uncounted.
constexpr int kTracked = 64;

struct Tracked {
  int fd = -1;
  char path[512] = {};
};

// Read and changed with `mutex` held. Its arrays are fixed, so tracking takes no memory from the
// heap.
struct State {
  bool ready = false;
  char folder[512] = {};
  std::size_t folderLength = 0;
  long killAt = 0;
  long count = 0;
  int log = -1;
  Tracked files[kTracked];
};

// Not recursive: code that holds it must go through `real`, since the `open` and `write` below
// would lock it again. It needs no constructor at run time, so it works in calls made before the
// program's own initialisers.
std::mutex mutex;

template <typename Function>
Function real(const char* name) {
  // RTLD_NEXT looks past this library, so it finds the function that this one hides.
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using OpenFunction = int (*)(const char*, int, ...);
using WriteFunction = ssize_t (*)(int, const void*, size_t);

State& state() {
  static State shared;
  if (!shared.ready) {
    shared.ready = true;
    if (const char* folder = std::getenv("FILE_FAULT_FOLDER")) {
      std::snprintf(shared.folder, sizeof shared.folder, "%s", folder);
      shared.folderLength = std::strlen(shared.folder);
      // "/tmp/save/" becomes "/tmp/save", for `inFolder` expects the slash after the prefix.
      while (shared.folderLength > 1 && shared.folder[shared.folderLength - 1] == '/')
        shared.folder[--shared.folderLength] = 0;
    }
    if (const char* at = std::getenv("FILE_FAULT_AT")) shared.killAt = std::atol(at);
    if (const char* log = std::getenv("FILE_FAULT_LOG")) {
      static const auto open = real<OpenFunction>("open");
      shared.log = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
  }
  return shared;
}

// Compares text: "/tmp/save" takes in itself and "/tmp/save/a", but not "/tmp/saves". Relative
// paths are not resolved, and without a folder nothing matches.
bool inFolder(const State& shared, const char* path) {
  if (!path || shared.folderLength == 0 || std::strncmp(path, shared.folder, shared.folderLength) != 0)
    return false;
  return path[shared.folderLength] == 0 || path[shared.folderLength] == '/';
}

const char* pathOf(State& shared, int fd) {
  for (const Tracked& file : shared.files) {
    if (file.fd == fd) return file.path;
  }
  return nullptr;
}

void track(State& shared, int fd, const char* path) {
  if (fd < 0) return;
  for (Tracked& file : shared.files) {
    // A slot with the same number is taken over too, since the system reuses numbers and a close
    // can go unseen.
    if (file.fd == -1 || file.fd == fd) {
      file.fd = fd;
      std::snprintf(file.path, sizeof file.path, "%s", path);
      return;
    }
  }
}

void untrack(State& shared, int fd) {
  for (Tracked& file : shared.files) {
    if (file.fd == fd) file.fd = -1;
  }
}

/// Counts one operation on a file of the folder, and kills the program if it is the chosen one.
void count(State& shared, const char* operation, const char* path) {
  const long number = ++shared.count;
  const bool kill = number == shared.killAt;
  // Logged before the kill, so the last line names the operation that did not happen.
  if (shared.log >= 0) {
    char line[700];
    const char* name = std::strrchr(path, '/');
    const int length = std::snprintf(line, sizeof line, "%ld %s %s%s\n", number, operation,
                                     name ? name + 1 : path, kill ? " killed" : "");
    static const auto write = real<WriteFunction>("write");
    if (length > 0) std::ignore = write(shared.log, line, static_cast<size_t>(length));
  }
  // SIGKILL cannot be caught, so no destructor, handler or flush runs. What was written earlier
  // stays.
  if (kill) ::raise(SIGKILL);
}

// O_CREAT and O_TRUNC count without write access too, since they can create or empty a file.
bool changes(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

/// Before an open: counts it if it may change the file. After: remembers the descriptor.
template <typename Open>
int watchOpen(const char* operation, const char* path, int flags, Open open) {
  std::unique_lock lock(mutex);
  State& shared = state();
  const bool watched = inFolder(shared, path);
  if (watched && changes(flags)) count(shared, operation, path);
  // The real open may block, so it runs without the lock.
  lock.unlock();
  const int fd = open();
  // Read-only descriptors are remembered as well, so a sync through one, as on a folder opened for
  // reading, is counted.
  if (watched && fd >= 0) {
    lock.lock();
    track(shared, fd, path);
  }
  return fd;
}

template <typename Call>
auto watchDescriptor(const char* operation, int fd, Call call) {
  {
    // Counted before the call, so a kill comes before its effect. The lock ends with this block
    // and is not held during a slow write or sync.
    std::lock_guard lock(mutex);
    State& shared = state();
    if (const char* path = pathOf(shared, fd)) count(shared, operation, path);
  }
  return call();
}

template <typename Call>
int watchPaths(const char* operation, const char* first, const char* second, Call call) {
  {
    std::lock_guard lock(mutex);
    State& shared = state();
    // Counts one operation even if both paths lie in the folder.
    if (inFolder(shared, first)) {
      count(shared, operation, first);
    } else if (inFolder(shared, second)) {
      count(shared, operation, second);
    }
  }
  return call();
}

mode_t modeOf(int flags, va_list arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeOf(flags, arguments);
  va_end(arguments);
  // The next `open` in line ignores the mode unless the flags ask for a file to be made, so
  // passing 0 does not matter otherwise.
  static const auto next = real<OpenFunction>("open");
  return watchOpen("open", path, flags, [&] { return next(path, flags, mode); });
}

// Programs built for large files call the names with 64, so these need hooks of their own. They
// are logged under the same words.
int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeOf(flags, arguments);
  va_end(arguments);
  static const auto next = real<OpenFunction>("open64");
  return watchOpen("open", path, flags, [&] { return next(path, flags, mode); });
}

// The path is compared as given; one relative to `folder` is not joined to it.
int openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeOf(flags, arguments);
  va_end(arguments);
  static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
  return watchOpen("open", path, flags, [&] { return next(folder, path, flags, mode); });
}

int close(int fd) {
  {
    // Forgotten before the real close: after it another thread could be given the same number, and
    // its new entry would be wiped.
    std::lock_guard lock(mutex);
    untrack(state(), fd);
  }
  static const auto next = real<int (*)(int)>("close");
  return next(fd);
}

// Each call counts as one, whatever its size, so a caller that repeats after a short write adds
// another.
ssize_t write(int fd, const void* bytes, size_t size) {
  static const auto next = real<WriteFunction>("write");
  return watchDescriptor("write", fd, [&] { return next(fd, bytes, size); });
}

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
  static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return watchDescriptor("write", fd, [&] { return next(fd, bytes, size, offset); });
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off_t offset) {
  static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
  return watchDescriptor("write", fd, [&] { return next(fd, bytes, size, offset); });
}

int ftruncate(int fd, off_t size) {
  static const auto next = real<int (*)(int, off_t)>("ftruncate");
  return watchDescriptor("truncate", fd, [&] { return next(fd, size); });
}

int ftruncate64(int fd, off_t size) {
  static const auto next = real<int (*)(int, off_t)>("ftruncate64");
  return watchDescriptor("truncate", fd, [&] { return next(fd, size); });
}

int fsync(int fd) {
  static const auto next = real<int (*)(int)>("fsync");
  return watchDescriptor("sync", fd, [&] { return next(fd); });
}

int fdatasync(int fd) {
  static const auto next = real<int (*)(int)>("fdatasync");
  return watchDescriptor("sync", fd, [&] { return next(fd); });
}

int rename(const char* from, const char* to) {
  static const auto next = real<int (*)(const char*, const char*)>("rename");
  // The target comes first, so that replacing "save" by a temporary file is logged as "rename
  // save".
  return watchPaths("rename", to, from, [&] { return next(from, to); });
}

int unlink(const char* path) {
  static const auto next = real<int (*)(const char*)>("unlink");
  return watchPaths("remove", path, nullptr, [&] { return next(path); });
}

}  // extern "C"
