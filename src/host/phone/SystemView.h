// A view that the system, not the game, puts on the screen. It lies over everything for as long as it lives,
// and takes the back key. It needs no ticks.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "runtime/display/Clip.h"

namespace tovra::host {

class SystemView {
 public:
  /// Any action may destroy the view.
  SystemView(std::string_view clipName, std::function<void()> onBackKey);
  SystemView(const SystemView&) = delete;
  SystemView& operator=(const SystemView&) = delete;
  ~SystemView() { clip_->removeFromParent(); }

  rt::Clip& clip() const { return *clip_; }
  void onTap(std::string_view child, std::function<void()> action);

 private:
  std::shared_ptr<rt::Clip> clip_;
  std::vector<rt::Connection> listeners_;
};

}  // namespace tovra::host
