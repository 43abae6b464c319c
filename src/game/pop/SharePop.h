// Shows a picture and a few lines about the game or a stage, and hands both to the device's share sheet.
#pragma once

#include "game/pop/LinkPop.h"

namespace rt {
class BitmapData;
}

namespace tovra {

class SharePop : public LinkPop {
 public:
  explicit SharePop(const rt::Layout& layout);

  void popOpen() override;
  void reloadShareContents(int stageNo = 0) override;
  const std::string& sharedText() const { return shareStr; }

 private:
  static constexpr int BUTTON_GO_SHARE = 1;

  void act(int button) override;

  rt::Clip& dialog = clip("mc_share");
  std::string shareStr;
  std::shared_ptr<const rt::BitmapData> shareBmp;
};

}  // namespace tovra
