// A clip as its file describes it (docs/clip-format.md): immutable, and shared by all its instances.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/display/Drawable.h"
#include "runtime/text/TextFormat.h"

namespace rt {

struct Layout;

enum class FrameAction { Stop, Hide, Remove, Rewind, Goto };
enum class Ease { Linear, In, Out, InOut, Back, Bounce, Step };

/// The keys of one property of a child, in frame order.
struct Track {
  /// X, Y, Rotation and Skew add to the placement, the scales multiply it, Alpha replaces it.
  enum class Property { X, Y, ScaleX, ScaleY, Rotation, Skew, Alpha };
  struct Key {
    int frame;
    double value;
    Ease ease;  ///< of the way that leads to this key
  };
  Property property;
  std::vector<Key> keys;

  double valueAt(int frame) const;
};

struct FieldLayout {
  double width = 0, height = 0;
  TextFormat format;
  std::string text;
  bool wordWrap = false;
  bool editable = false;
  int maxChars = 0;
};

/// One child of a clip: fixed art, a nested clip or a text field.
struct Placement {
  struct Frames {
    int first, last;
  };
  std::variant<std::shared_ptr<const Drawable>, std::shared_ptr<const Layout>, FieldLayout> content;
  std::string name;
  Matrix matrix;
  double alpha = 1;
  bool hidden = false;
  bool inert = false;
  std::optional<Crop> crop;
  std::vector<Frames> shown;  ///< empty: in every frame
  std::vector<Track> tracks;
};

/// Always owned through a shared pointer, so that an instance can keep it.
struct Layout : std::enable_shared_from_this<Layout> {
  struct Label {
    std::string name;
    int frame;
  };
  struct Action {
    using Kind = FrameAction;
    int frame;
    Kind kind;
    int target = 0;  ///< the frame that Goto plays on from
  };

  std::string name;       ///< its name in the library; empty for a child drawn in place
  std::string className;  ///< from `as`; a class registered under `name` comes first
  std::string source;     ///< "file:line", for messages
  std::optional<Crop> crop;
  bool inert = false;
  int frames = 1;
  std::vector<Label> labels;
  std::vector<Action> actions;
  std::vector<Placement> children;  ///< bottom first
};

}  // namespace rt
