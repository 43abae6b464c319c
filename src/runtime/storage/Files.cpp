#include "runtime/storage/Files.h"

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

std::optional<struct stat> statusOf(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wbe"));
  return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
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
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".part";
  if (writeToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  remove(draft);
  return false;
}

bool copy(const std::string& from, const std::string& to) {
  const auto bytes = read(from);
  return bytes && write(to, *bytes);
}

bool remove(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace rt::files
