/*
 * Builds paths in the two folders, tells the free space and loads shipped text files. Loading is
 * put off through later(), and its result reaches the caller by the callback alone.
 */
#include "runtime/storage/Storage.h"

#include <filesystem>

#include "runtime/App.h"
#include "runtime/core/Scheduler.h"
#include "runtime/storage/Files.h"

namespace rt {

Storage::Storage(std::string privateDir, std::string installDir, std::optional<std::int64_t> freeSpace)
    : privateDir_(std::move(privateDir)), installDir_(std::move(installDir)), freeSpace_(freeSpace) {}

std::string Storage::privatePath(std::string_view name) const {
  return privateDir_ + "/" + std::string(name);
}

std::string Storage::installPath(std::string_view name) const {
  return installDir_ + "/" + std::string(name);
}

std::int64_t Storage::freeSpace(const std::string& folder) const {
  // An amount given to the constructor holds for every folder.
  if (freeSpace_) return *freeSpace_;
  std::error_code error;
  const auto space = std::filesystem::space(folder, error);
  // A volume that cannot be asked counts as full.
  return error ? 0 : static_cast<std::int64_t>(space.available);
}

Connection Storage::loadText(std::string_view name,
                             std::function<void(std::optional<std::string>)> done) const {
  // The job owns its path, name and callback and does not refer to this object, since `name` is
  // only a view that may be gone by then.
  return later([path = installPath(name), name = std::string(name), done = std::move(done)] {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    auto text = files::read(path);
    // A missing file is reported first, and `done` is still called, with no text.
    if (!text) app().reportMissing("file", name);
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    done(std::move(text));
  });
}

}  // namespace rt
