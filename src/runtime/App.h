// The running app as the game sees it: the stage, time, chance, its life cycle and the machine's services.
#pragma once

#include <cstdint>

#include "runtime/core/Signal.h"

namespace rt {

class Library;
class Stage;

enum class Key { Back, Other };

struct KeyEvent {
  Key key;
  bool defaultPrevented = false;  ///< left alone, the back key exits the app
};

/// There is one at a time.
class App {
 public:
  Stage& stage();
  Library& library();

  /// Ticks a second; at 0 there are none, while timers, input and drawing go on.
  int frameRate() const;
  void setFrameRate(int rate);

  /// Milliseconds since launch, and since 1970.
  std::int64_t uptime() const;
  std::int64_t wallTime() const;
  /// Uniform in [0, 1).
  double random();

  void exit(int code);

  Signal<> activated;
  Signal<> deactivated;
  Signal<> exiting;
  Signal<KeyEvent&> keyDown;
};

App& app();

}  // namespace rt
