// The scenes that recur through the game in which one locked box, zoom view 1, holds the fragment.
#pragma once

#include "game/puzzle/STAGE_BASE.h"

namespace tovra {

class BoxStage : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

 protected:
  /// The instance name of the box in the scene.
  virtual std::string_view boxName() const { return "mc_hako"; }
};

/// The heroine and the boy alone on the roof. Each has a pose for the story, the puzzle and the epilogue.
class KeyStage : public BoxStage {
 public:
  using BoxStage::BoxStage;

 protected:
  Phases phases() const override;
};

/// The same two, whom the cat joins as client 2 when the puzzle begins.
class CatStage : public BoxStage {
 public:
  using BoxStage::BoxStage;

 protected:
  Phases phases() const override;
};

}  // namespace tovra
