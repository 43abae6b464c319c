// Stage 49, the door. He gives her its key, and its opening takes the place of the fragment screen.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

class STAGE_LAST : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1, .props = {"mc_door"}},
        .puzzle = {.host = 1,
                   .client1 = 1,
                   .client2 = 1,
                   .props = {"mc_door"},
                   .talks = {Client1, Client2},
                   .asides = {1, 2}},
        .epilogue = {.host = 2, .client1 = 2, .client2 = 2, .props = {"mc_door"}},
    };
  }

  void scenarioNazotokiDeployment() override {
    STAGE_BASE::scenarioNazotokiDeployment();
    swipeItemHitAreaView(1);
  }

  /// The clips play on while the stage is not stepped, so a label counts once, when it has been reached.
  bool play_loop() override {
    if (door_.reached("ANIM_END") && !std::exchange(opened_, true)) pro().LAST_SCENARIO_FLG = 1;
    if (girl_.reached("ANIM_MID") && !std::exchange(parted_, true)) boy_.gotoAndPlay("ANIM_START");
    return STAGE_BASE::play_loop();
  }

  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (!STAGE_BASE::isHitTestItemObject(itemNo, obj)) return false;
    notifyParentItemUseClear = 1;
    return true;
  }

  void lastKakeraAnimStart() override {
    playSE("SE_LAST_3");
    door_.gotoAndPlay(1);
  }

  /// She steps over the sill, and his hand stays behind.
  void lastAnimStart() override { girl_.gotoAndPlay("ANIM_START"); }

 private:
  rt::Clip& door_ = clip("mc_door");
  rt::Clip& girl_ = clip("mc_host2");
  rt::Clip& boy_ = clip("mc_client1_2");
  bool opened_ = false, parted_ = false;
};
RT_CLIP_CLASS(STAGE_LAST);

}  // namespace
}  // namespace tovra
