/*
 * Builds the phase table of a fragment stage from what its layout holds, so a new zoom or note
 * area needs no change here.
 */
#include "game/puzzle/FragmentStage.h"

namespace tovra {

RT_CLIP_CLASS(FragmentStage);

Phases FragmentStage::phases() const {
  std::vector<int> zooms, seekerAsides;
  kakudaiHitAreas.each([&zooms](int no, rt::Clip&) { zooms.push_back(no); });
  // She answers a tap while she is there to look for the fragment.
  asideHitAreas.each([&seekerAsides](int no, rt::Clip&) { seekerAsides.push_back(no); });
  const std::string_view sound = placeSound();
  const Phase talk{.host = 1, .client1 = 1, .ambience = sound};
  // Client 1 is absent from the revisit, where only client 2 can be talked to.
  return {
      .story = talk,
      .puzzle = {.client1 = 1,
                 .props = {"mc_seeker"},
                 .ambience = sound,
                 .talks = {Client1},
                 .zooms = zooms,
                 .asides = seekerAsides},
      .revisit = Phase{.client2 = 1, .ambience = sound, .talks = {Client2}, .zooms = zooms},
      .epilogue = talk,
  };
}

// Props of the story and epilogue are replaced, but the puzzle's are added to, which keeps
// "mc_seeker" in the scene.
Phases FragmentStage::withFragmentBox(Phases table) {
  table.story.props = {"mc_boxShut"};
  table.puzzle.props.push_back("mc_boxShut");
  table.epilogue.props = {"mc_boxOpen"};
  return table;
}

}  // namespace tovra
