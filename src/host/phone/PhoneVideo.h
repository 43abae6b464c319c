// A full-screen video ad on the phone profiles: a short film, a countdown, and a way out at any time.
#pragma once

#include <functional>

#include "host/phone/SystemView.h"
#include "runtime/display/Projector.h"

namespace tovra::host {

class PhoneVideo {
 public:
  enum class Event { Tapped, Ended, Closed };

  static constexpr int kSeconds = 5;

  /// The listener must not destroy the video while it runs. Nothing follows `Closed`.
  PhoneVideo(bool rewarded, std::function<void(Event)> listener);

 private:
  void countDown(int secondsLeft);
  void report(Event event);

  const bool rewarded_;
  std::function<void(Event)> listener_;
  bool closed_ = false;
  SystemView view_{"PhoneVideo", [this] { report(Event::Closed); }};
  rt::Projector projector_{view_.clip().clip("mc_film")};
  rt::Timer countdown_;
};

}  // namespace tovra::host
