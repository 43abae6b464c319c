/*
 * Puts a container behind a mask and lets a scroller move it, with a knob on a bar as the gauge.
 * The owner steps it through `play_loop`.
 */
#include "game/pop/ScrollPane.h"

#include "game/toolkit/MyScroll.h"
#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"

namespace tovra {

ScrollPane::ScrollPane(rt::Clip& container, rt::Clip& mask, rt::Clip& bar, rt::Clip& knob)
    : container(container), mask(mask), bar(bar), knob(knob) {
  container.setMask(&mask);
  scroll = std::make_unique<MyScroll>(container);
  scroll->toUseDepthMeter(knob, bar);
}

// Defined here because the header only declares MyScroll, and `unique_ptr` needs the complete type
// to delete it.
ScrollPane::~ScrollPane() = default;

void ScrollPane::setLog(const std::string& html) {
  rt::TextField& text = container.field("txt_log");
  text.setBoxSize(mask.width(), text.boxHeight());
  text.setAutoSize(true);
  text.setHtmlText(html);
  // Comes after the text is set, since the automatic size changes the height to be measured.
  measure();
  // The knob moves only when the position changes.
  scroll->OrderDepth(1);
  // Going to 1 first makes this a change even if the pane already stood at 0.
  scroll->OrderDepth(0);
}

void ScrollPane::measure() { scroll->checkMySize(); }

bool ScrollPane::overflows() const { return container.height() > mask.height(); }

void ScrollPane::show() {
  container.show();
  bar.setVisible(overflows());
  knob.setVisible(overflows());
  scroll->movementReset();
  scroll->_start();
}

void ScrollPane::hide() {
  container.hide();
  bar.hide();
  knob.hide();
  scroll->_stop();
}

void ScrollPane::play_loop() { scroll->play_loop(); }

void ScrollPane::remove() {
  scroll->_stop();
  scroll->_remove();
}

}  // namespace tovra
