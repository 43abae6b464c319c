// The cost of a frame, beside that of a plain copy of its pixels.
#include "Bench.h"
#include "Screen.h"
#include "runtime/display/Clip.h"
#include "runtime/library/Library.h"

namespace tovra::bench {
namespace {

// An odd number, so the median is a single middle run, the 101st in order.
constexpr int kRuns = 201;
constexpr double kFullRedrawTarget = 4;

/// A place, two figures, item slots, sparkles, a dimmed zoom view with a lock in it, and a conversation.
constexpr const char* kBusyScreen = R"(
  <use href="#place.street"/>
  <use name="girl" href="#cast.girl" at="200 800"/>
  <use name="boy" href="#cast.boy" at="440 800"/>
  <use for="i=0..23" name="spark$i" href="#prop.twinkle" at="${rand(i)*640} ${rand(i+50)*1000}"/>
  <use name="dim" href="#ui.dim"/>
  <g name="view" at="320 470" crop="-280 -280 560 560 20">
    <rect x="-280" y="-280" width="560" height="560" fill="#6B5B7B"/>
    <use href="#prop.box.wood"/>
    <use for="i=0..3" name="dial$i" href="#prop.dial" at="${i*100-150} 60"/>
  </g>
  <use for="i=0..3" name="slot$i" href="#ui.panel" with="w=88; h=88" at="${72+i*100} 124"/>
  <use name="key" href="#prop.key" at="72 124 .35"/>
  <g name="talk" at="320 860">
    <use href="#ui.panel" with="w=600; h=170"/>
    <text field="line" x="-275" y="-60" width="550" height="120" font-size="28" wrap="1"
      >夕焼けの屋上で、わたしたちは小さな約束をした。あの日の空を、まだ覚えている。</text>
  </g>
  <use for="i=0..4" name="button$i" href="#ui.round" at="${80+i*120} 1060"/>)";

// The part runs through 1/9 to 8/9 and never reaches 1, so the view changes on each run and is
// always partly transparent, at a scale between about 0.64 and 0.96. It is left small and faint,
// which is why this comes last.
void benchPopUp(Screen& screen, rt::Clip& view) {
  int step = 0;
  report("a pop-up easing open",
         medianMilliseconds(kRuns,
                            [&] {
                              const double part = (++step % 8 + 1) / 9.0;
                              view.setScale(0.6 + 0.4 * part);
                              view.setAlpha(part);
                              screen.draw();
                            }),
         "ms");
}

}  // namespace

void benchFrames(const Arguments&) {
  heading("Frames of a busy 640 x 1120 screen (medians)");
  const rt::Library library(TOVRA_SOURCE "/assets");
  Screen screen;
  rt::Clip& scene = screen.stage.addChild(rt::createClip(*library.sketch(kBusyScreen)));
  // Timed once and before anything else is drawn, since a second run would find things prepared.
  report("the first, with nothing prepared", milliseconds([&] { screen.draw(); }), "ms");
  screen.settle();

  std::vector<std::uint32_t> copy;
  // The first run has to allocate the copy and later ones can reuse it; the median leaves that
  // out.
  const double plainCopy = medianMilliseconds(kRuns, [&] { copy = screen.pixels; });
  report("a plain copy of the pixels", plainCopy, "ms");

  // Without invalidate, the runs would find nothing changed and measure the same as the idle case
  // below.
  const double full = medianMilliseconds(kRuns, [&] {
    screen.renderer.invalidate();
    screen.draw();
  });
  report("a full redraw", full, "ms", kFullRedrawTarget);
  // The ratio allows for the speed of the machine's memory, which the milliseconds alone do not.
  report("a full redraw, in plain copies", full / plainCopy, "");

  int step = 0;
  report("one small clip moved",
         medianMilliseconds(kRuns,
                            [&] {
                              // Each run gives a new place, from x = 102 to 502, so there is
                              // always something to redraw and the key stays on the screen.
                              scene.clip("key").setPosition(100 + ++step * 2, 300);
                              screen.draw();
                            }),
         "ms", full / 10);

  // Added up over all the runs, so a single pixel painted in one of them misses the target.
  int painted = 0;
  report("nothing changed", medianMilliseconds(kRuns, [&] { painted += screen.draw(); }), "ms");
  report("nothing changed, painted", painted, "pixels", 0);
  benchPopUp(screen, scene.clip("view"));
}

}  // namespace tovra::bench
