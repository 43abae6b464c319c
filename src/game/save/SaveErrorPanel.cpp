/*
 * Shows one error page over the whole display and keeps it in front. Each call of present replaces
 * the text and the button's action, lays the page out from top to bottom, adds it to the display
 * and starts the ticker that calls keepOnTop.
 */
#include "game/save/SaveErrorPanel.h"

#include "game/shell/Main.h"
#include "runtime/App.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

/// What a box is larger than its text.
constexpr double kPadding = 20;

}  // namespace

SaveErrorPanel::SaveErrorPanel(const rt::Layout& layout) : Clip(layout) {
  click_ = button_.listen(rt::PointerPhase::Click, [this](const rt::PointerEvent&) {
    // A copy, since the action presents the next panel.
    if (const auto action = onButton_) action();
  });
}

void SaveErrorPanel::present(const std::string& html, const std::string& buttonLabel,
                             std::function<void()> onButton) {
  onButton_ = std::move(onButton);
  message_.setHtmlText("<font size='24'>" + html + "</font>");
  message_.setBoxSize(message_.boxWidth(), message_.textHeight() + kPadding);
  // Must follow the sizing of the message, since the button is placed at the lower edge of its
  // box.
  layOutButton(buttonLabel);
  coverDisplay();
  ticker_.start();
}

void SaveErrorPanel::layOutButton(const std::string& label) {
  rt::TextField& text = button_.field("txt_label");
  text.setText(label);
  // The label is sized first, and the button's face then takes its size from the label's box.
  text.setBoxSize(text.textWidth() + kPadding, text.textHeight() + kPadding);
  button_.clip("mc_face").setWidth(text.boxWidth());
  button_.clip("mc_face").setHeight(text.boxHeight());
  button_.setY(message_.y() + message_.boxHeight());
  button_.setVisible(!label.empty());
}

void SaveErrorPanel::coverDisplay() {
  Main* main = Main::getInstance();
  const double width = main ? main->displayWidth : Main::stageWidth;
  const double height = main ? main->displayHeight : Main::stageHeight;
  // Centres the page on the stage, also where the display is larger: with a stage 1000 wide and a
  // display 1200 wide, x is -100.
  setPosition((Main::stageWidth - width) / 2, (Main::stageHeight - height) / 2);
  clip("mc_ground").setWidth(width);
  clip("mc_ground").setHeight(height);
  clip("mc_ornament").setPosition(width / 2, height);

  rt::Container& holder = main ? static_cast<rt::Container&>(*main) : rt::app().stage();
  // Requires that a shared pointer already owns the panel, so present cannot be called from the
  // constructor.
  holder.addChild(shared_from_this());
}

void SaveErrorPanel::keepOnTop() {
  const Main* main = Main::getInstance();
  // While chudanFlg is set, the panel leaves the order alone and other clips can lie above it.
  if (parent() && !(main && main->chudanFlg)) parent()->bringToFront(*this);
}

}  // namespace tovra
