/*
 * Sets up a simulated app for a test and drives it frame by frame. The constructor only fills
 * `config`; each way of starting ends in `startWith`, which hands it to a new simulation, so
 * changes to it or to shipped files belong before that. Art and shipped files that a test adds go
 * into a temporary folder, beside links to the installed ones where those are wanted too.
 */
#include "support/AppTest.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "runtime/library/Library.h"
#include "runtime/storage/Files.h"

namespace tovra::test {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  if (!rt::files::write(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

/// Indexed once, however many tests a program runs.
std::shared_ptr<rt::Library> gameArt() {
  static const auto library = std::make_shared<rt::Library>(rt::findInstallDir() + "/art");
  return library;
}

/// Gives `to` the same folders as `from`, with links in place of the files.
void mirror(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path twin = to / entry.path().filename();
    if (entry.is_directory() && !entry.is_symlink()) {
      mirror(entry, twin);
    } else {
      // This throws if the name is taken, so a folder can be mirrored to one place just once. A
      // relative `from` would be looked up from the link's own folder.
      fs::create_symlink(entry, twin);
    }
  }
}

}  // namespace

AppTest::AppTest() {
  config.installDir = rt::findInstallDir();
  config.storageDir = folder_.path() + "/save";
  fs::create_directory(config.storageDir);
  config.clock = std::make_shared<rt::VirtualClock>();
  config.onMissingAsset = [this](const std::string& message) { missingAssets.push_back(message); };
  config.http = std::make_shared<rt::LocalTransport>([this](const rt::HttpRequest& request) {
    requests.push_back(request);
    return server ? server(request) : rt::HttpResponse::failed(rt::HttpResponse::Failure::Io, "no network");
  });
}

AppTest::~AppTest() = default;

void AppTest::start() { startWith(gameArt()); }

void AppTest::start(std::string_view svg) {
  std::string file(svg);
  if (file.find("<svg") == std::string::npos)
    file = R"(<svg xmlns="http://www.w3.org/2000/svg">)" + file + "</svg>";
  stop();
  writeFile(folder_.path() + "/art/test.svg", file);
  startWith(std::make_shared<rt::Library>(folder_.path() + "/art"));
}

void AppTest::startWithMore(std::string_view svg) {
  mirror(rt::findInstallDir() + "/art", folder_.path() + "/art");
  start(svg);
}

void AppTest::startWith(std::shared_ptr<rt::Library> library) {
  // The old app goes first: assigning the new one directly would build it while the old still
  // lived, and `rt::app()` finds just one.
  stop();
  config.library = std::move(library);
  simulation_ = std::make_unique<rt::Simulation>(config, onLaunch);
}

void AppTest::stop() { simulation_.reset(); }

std::string AppTest::ownInstallPath(const std::string& name) {
  // The first change gives the test its own install folder; later ones find it in `config` and do
  // not mirror again.
  if (const std::string own = folder_.path() + "/install"; config.installDir != own) {
    mirror(config.installDir, own);
    config.installDir = own;
  }
  return config.installDir + "/" + name;
}

void AppTest::ship(const std::string& name, std::string_view bytes) {
  writeFile(ownInstallPath(name), bytes);
}

// Removes the link and leaves the installed file.
void AppTest::unship(const std::string& name) { fs::remove(ownInstallPath(name)); }

void AppTest::shipSound(const std::string& name, int milliseconds) {
  constexpr int kSampleRate = 44100, kPitch = 440, kPeak = 8192;
  // The product needs 64 bits, for an int overflows beyond 48 seconds. 250 ms make 11,025 samples.
  std::vector<std::int16_t> samples(std::int64_t{kSampleRate} * milliseconds / 1000);
  for (int i = 0; std::int16_t & sample : samples) {
    sample = static_cast<std::int16_t>(kPeak * std::sin(2 * std::numbers::pi * kPitch * i++ / kSampleRate));
  }
  const std::string encoded = folder_.path() + "/tone.ogg";
  std::FILE* encoder = ::popen(("oggenc -Q -r -C 1 -R 44100 -o '" + encoded + "' -").c_str(), "w");
  std::fwrite(samples.data(), sizeof samples[0], samples.size(), encoder);
  // Closing waits for the encoder to finish, so the file is whole before it is read.
  if (::pclose(encoder) != 0) throw std::runtime_error("oggenc failed");
  ship("sound/" + name + ".ogg", rt::files::read(encoded).value());
}

void AppTest::runFor(int milliseconds) {
  for (const auto end = app().uptime() + milliseconds; app().uptime() < end;) frames();
}

bool AppTest::runUntil(const std::function<bool()>& done, int maxFrames) {
  // Asks before each frame and once after the last, so a condition that holds already runs no
  // frame.
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    frames();
  }
  return done();
}

void AppTest::tap(rt::Point point) {
  stage().press(point);
  frames();
  stage().release();
  frames();
}

}  // namespace tovra::test
