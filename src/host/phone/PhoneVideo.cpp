/*
 * Runs the film and a countdown that restarts its own timer each second, and passes taps, the end
 * and the closing to one listener.
 */
#include "host/phone/PhoneVideo.h"

#include <string>

#include "runtime/text/TextField.h"

namespace tovra::host {

PhoneVideo::PhoneVideo(bool rewarded, std::function<void(Event)> listener)
    : rewarded_(rewarded), listener_(std::move(listener)) {
  view_.onTap("mc_film", [this] { report(Event::Tapped); });
  view_.onTap("button_cross", [this] { report(Event::Closed); });
  view_.onTap("button_done", [this] { report(Event::Closed); });
  projector_.start();
  countDown(kSeconds);
}

void PhoneVideo::countDown(int secondsLeft) {
  rt::Clip& clip = view_.clip();
  // Frames count from 1: with 5 seconds left the bar is at frame 1, and with none at frame 6.
  clip.clip("mc_progress").gotoAndStop(kSeconds - secondsLeft + 1);
  if (secondsLeft > 0) {
    clip.field("txt_state").setText("あと " + std::to_string(secondsLeft) + " 秒");
    return countdown_.start(1000, [=, this] { countDown(secondsLeft - 1); });
  }
  clip.field("txt_state").setText(rewarded_ ? "ごほうびを受け取りました" : "おしまい");
  clip.clip("button_done").show();
  report(Event::Ended);
}

void PhoneVideo::report(Event event) {
  if (closed_) return;
  // Set before the call, so that a second close from within the listener is dropped.
  closed_ = event == Event::Closed;
  listener_(event);
}

}  // namespace tovra::host
