// Turns the window's events into what a phone would tell the app.
#pragma once

#include "host/MousePacer.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace tovra::host {

class Window;

class Input {
 public:
  Input(rt::App& app, Window& window) : app_(app), window_(window), mouse_(app) {}

  void handle(const SDL_Event& event);
  /// Call it after every frame, also while the frame rate is 0.
  void frameEnded();
  /// False while an event waits for its frame.
  bool idle() const { return mouse_.idle(); }

 private:
  void handleWindow(const SDL_WindowEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void setSuspended(bool suspended);
  void followFocus();
  rt::Point onStage(int x, int y) const;

  rt::App& app_;
  Window& window_;
  MousePacer mouse_;
  bool suspended_ = false;
};

}  // namespace tovra::host
