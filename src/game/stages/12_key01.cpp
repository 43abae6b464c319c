// Stage 12, the roof. The boy's box opens to a constellation drawn in one stroke.
#include <algorithm>
#include <array>

#include "game/puzzle/BoxStages.h"
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

class STAGE_KEY01 : public KeyStage {
 public:
  using KeyStage::KeyStage;

  std::string_view boxName() const override { return "mc_obj1"; }
};
RT_CLIP_CLASS(STAGE_KEY01);

/// The constellation. Only its top and bottom stars have an odd number of lines, so a stroke over all of
/// them runs from the one to the other.
class KAKUDAI_KEY01_2 : public Lock {
 public:
  explicit KAKUDAI_KEY01_2(const rt::Layout& layout) : Lock(layout, Opens::Fragment) {}

  void checkPrearrangedItems() override {
    Lock::checkPrearrangedItems();
    addButtons({"mc_button#HitArea", kNoShrink, "SE_PON"}, BUTTON_NUM);
    for (int from = 1; from <= BUTTON_NUM; ++from) {
      for (int to = 1; to <= BUTTON_NUM; ++to) {
        const std::string name = numbered("mc_line#_", from) + std::to_string(to);
        if (rt::Clip* line = clip("mc_line").findClip(name)) lineMC[from][to] = lineMC[to][from] = line;
      }
    }
    gimmicReset();
  }

  bool play_loop() override {
    const int node = std::exchange(buttonFlg, 0);
    if (node != 0 && (firstTap == 0 || isOpen(firstTap, node))) moveTo(node);
    return Lock::play_loop();
  }

  void gimmicReset() override {
    for (const OptionalClips* markers : {&whiteMarkers, &blackMarkers}) markers->setAllVisible(false);
    for (const auto& lines : lineMC) {
      for (rt::Clip* line : lines) tovra::setVisible(line, false);
    }
    pen.hide();
    firstTap = buttonFlg = 0;
  }

 private:
  static constexpr int BUTTON_NUM = 10;
  static constexpr int kDeadEndTalk = 1;

  void onButton(int number) override { buttonFlg = number; }

  static bool isUndrawn(const rt::Clip* line) { return line && !line->visible(); }
  bool isOpen(int from, int to) const { return isUndrawn(lineMC[from][to]); }
  static bool hasWayOn(const std::array<rt::Clip*, BUTTON_NUM + 1>& lines) {
    return std::ranges::any_of(lines, isUndrawn);
  }

  void moveTo(int node) {
    tovra::setVisible(lineMC[firstTap][node], true);
    firstTap = node;
    blackMarkers.setVisible(node, true);
    whiteMarkers.each([&](int next, rt::Clip& marker) { marker.setVisible(isOpen(node, next)); });
    pen.setPosition(button(node).position());
    pen.show();

    if (std::ranges::none_of(lineMC, hasWayOn)) return onSolved();
    if (hasWayOn(lineMC[node])) return;
    notifyParentFalseAnim = 1;
    notifyParentTalkFlg = kDeadEndTalk;
    gimmicReset();
  }

  const OptionalClips whiteMarkers{&clip("mc_whiteButton"), "mc_wButton#"};  ///< where the stroke can go next
  const OptionalClips blackMarkers{&clip("mc_blackButton"), "mc_bButton#"};  ///< where it has been
  rt::Clip& pen = clip("mc_pen");                                            ///< where it stands
  /// The line between two nodes, as the layout has them; null where there is none. A drawn line is shown.
  std::array<std::array<rt::Clip*, BUTTON_NUM + 1>, BUTTON_NUM + 1> lineMC{};
  int firstTap = 0;  ///< the node where the stroke stands; 0 before it starts
};
RT_CLIP_CLASS(KAKUDAI_KEY01_2);

}  // namespace
}  // namespace tovra
