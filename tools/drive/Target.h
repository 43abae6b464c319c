// A place on the stage as a script names it: "320,560", "Chest/mc_lid", "mc_key[2]" or "mc_dial@0,-40".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {
class DisplayObject;
}

namespace tovra::drive {

class Target {
 public:
  enum class Among { Shown, All };

  /// Fails for a malformed one.
  explicit Target(std::string text);

  const std::string& text() const { return text_; }
  /// False for a plain point.
  bool named() const { return !path_.empty(); }

  /// The objects that it names, in the order in which they are drawn.
  std::vector<rt::DisplayObject*> find(Among among = Among::Shown) const;
  bool shown() const { return !find().empty(); }

  /// Its point, or the middle of the topmost object that it names. Fails if there is none.
  rt::Point position(Among among = Among::Shown) const;
  /// A point, as central as can be, at which a press would now reach it.
  std::optional<rt::Point> reach() const;
  std::string whyOutOfReach() const;

 private:
  struct Step {
    std::string name;
    int which = 0;  ///< among the matches, from 1; 0 takes them all
  };

  std::string text_;
  std::vector<Step> path_;
  std::optional<rt::Point> point_;  ///< on the stage, or in the named object's own coordinates
};

/// Every name by which a script can call an object: its instance, library and class names.
std::vector<std::string> namesOf(const rt::DisplayObject& object);

/// All that lies below `root`, in the order in which it is drawn.
std::vector<rt::DisplayObject*> descendantsOf(const rt::DisplayObject& root,
                                              Target::Among among = Target::Among::Shown);

}  // namespace tovra::drive
