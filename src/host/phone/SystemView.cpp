/*
 * Puts a clip on the stage, takes the back key, and keeps the connections for both key and taps in
 * one list, so that they last as long as the view.
 */
#include "host/phone/SystemView.h"

#include "runtime/App.h"
#include "runtime/display/Stage.h"

namespace tovra::host {

SystemView::SystemView(std::string_view clipName, std::function<void()> onBackKey)
    : clip_(rt::make(clipName)) {
  rt::app().stage().addChild(clip_);
  listeners_.push_back(rt::app().takeBackKey(std::move(onBackKey)));
}

void SystemView::onTap(std::string_view child, std::function<void()> action) {
  listeners_.push_back(clip_->clip(child).listen(
      rt::PointerPhase::Click, [action = std::move(action)](const rt::PointerEvent&) { action(); }));
}

}  // namespace tovra::host
