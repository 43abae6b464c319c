// The scene of a fragment stage. Client 1 is the guide, and client 2 whoever is there on a revisit. The child
// "mc_seeker" is the heroine as she stands in the puzzle, and every zoom area that the layout has is open.
#pragma once

#include "game/puzzle/STAGE_BASE.h"

namespace tovra {

class FragmentStage : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

 protected:
  Phases phases() const override;
  /// The phases of a scene whose box holds the fragment: `mc_boxShut` in the story and the puzzle, and
  /// `mc_boxOpen` once the fragment has been taken from it.
  static Phases withFragmentBox(Phases table);
  /// A looping sound that is heard in every phase.
  virtual std::string_view placeSound() const { return {}; }
};

}  // namespace tovra
