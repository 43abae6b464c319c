// The cost of reading, building and rasterising all of the game's art.
#include "runtime/library/Library.h"

#include "Bench.h"
#include "Screen.h"
#include "game/Launch.h"
#include "runtime/Simulation.h"
#include "runtime/display/Clip.h"
#include "runtime/storage/TempFolder.h"

namespace tovra::bench {
namespace {

// Keeps the sum and the longest time with its name; of equal times the first one noted stays.
struct Slowest {
  void note(const std::string& subject, double time) {
    total += time;
    if (time <= longest) return;
    longest = time;
    name = subject;
  }
  void print(const std::string& verb) const {
    report(verb + " all", total, "ms");
    report(verb + " the slowest, " + name, longest, "ms");
  }

  std::string name;
  double longest = 0, total = 0;
};

}  // namespace

void benchLibrary(const Arguments&) {
  heading("Every clip, picture and place");
  std::shared_ptr<rt::Library> library;
  report("indexing", milliseconds([&] { library = std::make_shared<rt::Library>(TOVRA_SOURCE "/assets"); }),
         "ms");

  // The clips' classes expect a running game.
  const rt::TempFolder save;
  // The game gets the same library that is measured below, and a temporary folder for its storage.
  // The folder is declared first so that it outlives the simulation.
  rt::Simulation simulation(
      {.installDir = rt::findInstallDir(), .storageDir = save.path(), .library = library}, launch);
  simulation.frames(2);

  Screen screen;
  Slowest building, drawing;
  for (const rt::Library::Entry& entry : library->entries()) {
    // Shared drawings are passed over except for places, which are whole scenes.
    if (entry.kind == rt::Library::Entry::Kind::Drawing && !entry.name.starts_with("place.")) continue;
    building.note(
        entry.name, milliseconds([&] {
          screen.stage.addChild(rt::createClip(*library->sketch("<use href='#" + entry.name + "'/>")));
        }));
    // Building and drawing are timed apart, so the cost of rasterising does not count as building.
    drawing.note(entry.name, milliseconds([&] { screen.draw(); }));
    // Emptied after each entry, so that the next draw is not charged for this one.
    screen.stage.removeChildren();
    screen.stage.settle();
  }
  building.print("building");
  drawing.print("drawing");
}

}  // namespace tovra::bench
