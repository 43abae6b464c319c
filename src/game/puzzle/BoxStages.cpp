#include "game/puzzle/BoxStages.h"

#include <vector>

namespace tovra {

RT_CLIP_CLASS(KeyStage);
RT_CLIP_CLASS(CatStage);

Phases KeyStage::phases() const {
  // Every note that the scene lays over a person or a thing answers a tap while the box waits.
  std::vector<int> asides;
  asideHitAreas.each([&asides](int no, rt::Clip&) { asides.push_back(no); });
  // A box drawn open in the scene stays there through the closing talk, as the puzzle left it.
  const rt::Clip* box = findClip(boxName());
  std::vector<std::string_view> closing;
  if (box && box->findClip("mc_opened")) closing.push_back(boxName());
  return {
      .story = {.host = 1, .client1 = 1, .props = {boxName()}},
      .puzzle =
          {.host = 2, .client1 = 2, .props = {boxName()}, .talks = {Client1}, .zooms = {1}, .asides = asides},
      .epilogue = {.host = 3, .client1 = 3, .props = closing},
  };
}

Phases CatStage::phases() const {
  return {
      .story = {.host = 1, .client1 = 1},
      .puzzle = {.host = 2,
                 .client1 = 2,
                 .client2 = 2,
                 .props = {boxName()},
                 .talks = {Client1, Client2},
                 .zooms = {1}},
      .epilogue = {.host = 1, .client1 = 1, .client2 = 3},
  };
}

}  // namespace tovra
