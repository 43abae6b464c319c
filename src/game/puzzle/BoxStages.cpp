#include "game/puzzle/BoxStages.h"

namespace tovra {

RT_CLIP_CLASS(KeyStage);
RT_CLIP_CLASS(CatStage);

Phases KeyStage::phases() const {
  return {
      .story = {.host = 1, .client1 = 1, .props = {boxName()}},
      .puzzle = {.host = 2, .client1 = 2, .props = {boxName()}, .talks = {Client1}, .zooms = {1}},
      .epilogue = {.host = 3, .client1 = 3},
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
