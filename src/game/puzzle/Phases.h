// The table in which a stage says what each phase of its scene shows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/puzzle/StagePoses.h"

namespace tovra {

/// Everything that a phase does not name is hidden, except where a comment says otherwise.
struct Phase {
  int host = 0, client1 = 0, client2 = 0;  ///< pose numbers
  std::vector<std::string_view> props;     ///< instance names; a prop that no phase names is left alone
  bool kakera = false;                     ///< the fragment lies in the scene
  std::optional<bool> shine;               ///< shows or hides the hint markers; unset, they stay as they are
  std::string_view ambience;               ///< a looping sound of the place
  std::vector<Character> talks;            ///< who can be tapped
  std::vector<int> zooms;                  ///< zoom areas
  std::vector<int> items;                  ///< item areas to show; they stay until they are tapped
  std::vector<int> asides;                 ///< areas that show an aside when tapped
};

struct Phases {
  Phase story;
  Phase puzzle;
  Phase puzzle2;                 ///< for a stage that lays its puzzle out a second time
  std::optional<Phase> revisit;  ///< takes the puzzle's place when a fragment stage is revisited
  Phase epilogue;
  Phase afterStory;
  Phase scenario4, scenario5, scenario6;  ///< the talks after a route choice or the last roll
};

}  // namespace tovra
