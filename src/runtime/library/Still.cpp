/*
 * Reduces a node tree to what frame 1 shows. It drops absent children, works through the remaining
 * ones, and then folds the node's first key values into its transform and opacity and turns a
 * field into placed text. The attributes that have done their work are stripped after that. A crop
 * comes last, since it wraps the node in a new group.
 */
#include "runtime/library/Still.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/core/Numbers.h"
#include "runtime/library/Timeline.h"
#include "runtime/text/TextField.h"

namespace rt::svg {
namespace {

bool isAbsent(const Node& node) {
  const auto shown = readShown(node);
  const bool onFirst =
      shown.empty() || std::ranges::any_of(shown, [](auto range) { return range.first == 1; });
  return !onFirst || node.has("area") || node.flag("hidden");
}

void applyFirstKeys(Node& node) {
  // The shift is taken out so that x and y keys add to it, outside the turn and skew: a shift of
  // 10 with an x key of 5 gives 15.
  Matrix place = translation(std::exchange(node.transform.tx, 0), std::exchange(node.transform.ty, 0));
  Matrix turn, slant, size;
  for (const Track& track : readTracks(node)) {
    const double value = track.valueAt(1);
    switch (track.property) {
      case Track::Property::X:
        place.tx += value;
        break;
      case Track::Property::Y:
        place.ty += value;
        break;
      case Track::Property::ScaleX:
        size.a = value;
        break;
      case Track::Property::ScaleY:
        size.d = value;
        break;
      case Track::Property::Rotation:
        turn = rotation(value);
        break;
      case Track::Property::Skew:
        // Tilts the y axis but keeps its length at 1: at 30 degrees it becomes (-0.5, 0.87).
        slant = {.c = -std::sin(radians(value)), .d = std::cos(radians(value))};
        break;
      case Track::Property::Alpha:
        node.set({"opacity", toText(value)});
        break;
    }
  }
  node.transform = place * turn * slant * node.transform * size;
}

/// One line, where the field would set its first.
void fieldToText(Node& field) {
  const double size = field.number("font-size", TextFormat().size);
  const std::string_view align = field.get("align");
  const double across = align == "center" ? 0.5 : align == "right" ? 1 : 0;
  const double room = field.number("width") - 2 * TextField::kGutter;
  // Half the room plus one gutter is half the width, so centred text in a field 100 wide is
  // anchored 50 from its x.
  field.set({"x", toText(field.number("x") + TextField::kGutter + across * room)});
  field.set({"y", toText(field.number("y") + TextField::kGutter + size)});
  field.set({"font-size", toText(size)});
  field.set({"text-anchor", across == 0 ? "start" : across == 1 ? "end" : "middle"});
}

}  // namespace

void makeStill(Node& node) {
  // Only children are tested, so the node passed in stays even if it is hidden itself.
  std::erase_if(node.children, isAbsent);
  for (Node& child : node.children) makeStill(child);
  if (node.has("keys")) applyFirstKeys(node);
  if (node.has("field")) fieldToText(node);
  for (const std::string_view name : {"clip", "name", "field", "as", "keys", "show", "frames", "inert"})
    node.erase(name);
  if (node.has("crop")) {
    const Crop crop = node.box("crop");
    // Erased first, because after cropTo `node` is the wrapping group and no longer holds the
    // attribute.
    node.erase("crop");
    node.cropTo(crop);
  }
}

}  // namespace rt::svg
