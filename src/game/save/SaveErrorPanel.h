// The page on which the save store tells the player what went wrong. It covers the game until a restart.
// It can appear before any manager exists, so it listens for its button by itself.
#pragma once

#include <functional>
#include <string>

#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"

namespace tovra {

class SaveErrorPanel : public rt::Clip {
 public:
  explicit SaveErrorPanel(const rt::Layout& layout);

  /// Replaces whatever it showed. An empty label hides the button.
  void present(const std::string& html, const std::string& buttonLabel, std::function<void()> onButton);

 private:
  void coverDisplay();
  void layOutButton(const std::string& label);
  void keepOnTop();

  rt::TextField& message_ = field("txt_message");
  rt::Clip& button_ = clip("button_action");
  std::function<void()> onButton_;
  rt::Connection click_;
  rt::Ticker ticker_{[this] { keepOnTop(); }};
};

}  // namespace tovra
