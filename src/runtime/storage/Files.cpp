/*
 * Reads and writes files whole, and reports failure through return values. A write goes to a draft
 * beside the file, which is synced and closed, then renamed over the old one, after which the
 * folder is synced. Copying is a read followed by such a write, so it replaces its target in the
 * same way.
 */
#include "runtime/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace rt::files {
namespace {

struct Close {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Close>;

// Any failure counts as a missing file, also a folder on the way that may not be searched.
std::optional<struct stat> statusOf(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    // A signal may interrupt the call before it has written anything. It may also take fewer bytes
    // than offered, and then the loop goes on with the rest.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // Without the sync, the rename could reach the disk before the content does.
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // Closing comes first in the condition so that it happens even after a failed write.
  return ::close(fd) == 0 && written;
}

/// A rename lasts through a power cut only once the folder that holds the name is on the disk too. Some file
/// systems cannot sync a folder; there the rename is as lasting as they make it.
void syncFolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  // "a/b" gives "a", "/b" gives "/", and "b" gives ".".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool exists(const std::string& path) { return statusOf(path).has_value(); }

std::int64_t size(const std::string& path) {
  const auto status = statusOf(path);
  return status ? status->st_size : 0;
}

std::int64_t modificationTime(const std::string& path) {
  const auto status = statusOf(path);
  return status ? std::int64_t{status->st_mtim.tv_sec} * 1000 + status->st_mtim.tv_nsec / 1'000'000 : 0;
}

std::optional<std::string> read(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) return std::nullopt;
  std::string bytes;
  char block[1 << 14];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  // A read error ends the loop just as the end of the file does; this check keeps half a file from
  // passing for a whole one.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
  // The draft lies in the same folder because a rename cannot cross file systems.
  const std::string draft = path + ".part";
  if (!writeToDisk(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
    remove(draft);
    return false;
  }
  syncFolderOf(path);
  return true;
}

bool copy(const std::string& from, const std::string& to) {
  const auto bytes = read(from);
  return bytes && write(to, *bytes);
}

bool remove(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace rt::files
