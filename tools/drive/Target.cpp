/*
 * Turns the text of a target into a point, a path of names or both, and looks it up among the
 * objects on the stage. The constructor reads the text once; find() then walks the display tree
 * anew on each call, so an answer holds just until the stage changes. position() and reach() build
 * on find(), and reach() also asks the stage what would take a press at a series of points.
 * whyOutOfReach() puts the reason for a miss into words.
 */
#include "drive/Target.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ranges>
#include <typeindex>

#include "drive/Words.h"
#include "runtime/App.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"

namespace tovra::drive {
namespace {

using Objects = std::vector<rt::DisplayObject*>;
constexpr auto kNone = std::string_view::npos;

/// Without its namespace; "" for the runtime's own classes.
const std::string& classNameOf(const rt::DisplayObject& object) {
  // Kept by dynamic type, so a name is worked out once per class. The map's entries stay in place
  // as it grows, which keeps the returned references valid.
  static std::map<std::type_index, std::string> known;
  const auto [entry, isNew] = known.try_emplace(typeid(object));
  if (isNew) {
    char* demangled = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr);
    const std::string_view full = demangled ? demangled : "";
    // Without a colon, rfind gives npos, and npos + 1 is 0, so the whole name is kept. The copy
    // must be made before the buffer behind `full` is freed.
    if (!full.starts_with("rt::")) entry->second = full.substr(full.rfind(':') + 1);
    std::free(demangled);
  }
  return entry->second;
}

void gather(const rt::DisplayObject& root, Target::Among among, Objects& found) {
  const rt::Container* container = root.asContainer();
  if (!container) return;
  for (const auto& child : container->children()) {
    // Skipping a hidden child skips its whole branch. `root` itself is not tested.
    if (among == Target::Among::Shown && !(child->visible() && child->present())) continue;
    found.push_back(child.get());
    gather(*child, among, found);
  }
}

rt::Point pointFrom(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == kNone) throw Failure("not a point: " + std::string(text));
  return {numberFrom(text.substr(0, comma)), numberFrom(text.substr(comma + 1))};
}

// Taken back through the inverse of the stage's transform, so that it can be compared with global
// bounds.
rt::Rect screenOnStage() {
  const rt::Stage& stage = rt::app().stage();
  return stage.toScreen().inverted().apply(stage.screen());
}

/// The middle first, then outward over a grid, then the middles of its parts, which the grid may have missed.
std::vector<rt::Point> pointsToTry(const rt::DisplayObject& object) {
  // The points stand 1/15 of the box apart and go 7/15 to each side: in a box 150 wide, from -70
  // to 70 in steps of 10.
  constexpr int kReach = 7, kCells = 2 * kReach + 1;
  const rt::Rect box = object.globalBounds().intersected(screenOnStage());
  const rt::Point middle = box.centre();
  std::vector<rt::Point> points;
  for (int row = -kReach; row <= kReach; ++row) {
    for (int column = -kReach; column <= kReach; ++column) {
      points.push_back({middle.x + box.width * column / kCells, middle.y + box.height * row / kCells});
    }
  }
  std::ranges::stable_sort(points, {},
                           [&](rt::Point p) { return std::hypot(p.x - middle.x, p.y - middle.y); });
  // Added after the sort, so these are tried last however near the middle they are.
  for (const auto* part : descendantsOf(object, Target::Among::All))
    points.push_back(part->globalBounds().centre());
  return points;
}

bool pressReaches(rt::Point point, const rt::DisplayObject& object) {
  if (!screenOnStage().contains(point)) return false;
  const rt::DisplayObject& taker = rt::app().stage().targetAt(point);
  if (const rt::Container* container = object.asContainer()) return container->contains(taker);
  // A picture or a label takes taps for the clip that holds it.
  return &taker == &object || (&taker == object.parent() && object.hitTestPoint(point));
}

std::string pathOf(const rt::DisplayObject& object) {
  std::string path;
  for (const rt::DisplayObject* step = &object; step; step = step->parent()) {
    if (const auto names = namesOf(*step); !names.empty())
      path = names.front() + (path.empty() ? "" : "/") + path;
  }
  return path.empty() ? "the stage" : path;
}

}  // namespace

// The instance name comes first, and pathOf() shows the first name in the list, so the order
// matters.
std::vector<std::string> namesOf(const rt::DisplayObject& object) {
  std::vector<std::string> names;
  const auto add = [&](const std::string& name) {
    if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
  };
  if (object.hasName()) add(object.name());
  if (const auto* clip = dynamic_cast<const rt::Clip*>(&object)) {
    add(clip->libraryName());
    add(clip->className());
  }
  add(classNameOf(object));
  return names;
}

Objects descendantsOf(const rt::DisplayObject& root, Target::Among among) {
  Objects found;
  gather(root, among, found);
  return found;
}

Target::Target(std::string text) : text_(std::move(text)) {
  std::string_view names = text_;
  // The '@' is looked for first because the point after it has a comma too: "mc_dial@0,-40" gives
  // the name mc_dial and the point 0,-40.
  if (const std::size_t at = names.find('@'); at != kNone) {
    point_ = pointFrom(names.substr(at + 1));
    names = names.substr(0, at);
  } else if (names.find(',') != kNone) {
    // The path stays empty, which is how named() tells a plain point.
    point_ = pointFrom(names);
    return;
  }
  for (const auto part : std::views::split(names, '/')) {
    Step step{{part.begin(), part.end()}};
    if (const std::size_t open = step.name.find('['); open != kNone && step.name.ends_with(']')) {
      // For "mc_key[2]", `open` is 6 and the size 9, so one character, "2", is read.
      step.which = countFrom(step.name.substr(open + 1, step.name.size() - open - 2));
      if (step.which == 0) throw Failure("matches count from 1: " + text_);
      step.name.resize(open);
    }
    path_.push_back(std::move(step));
  }
  // Catches an empty text, "a//b", "[2]" and a point with no name before its '@'.
  if (path_.empty() || std::ranges::count(path_, "", &Step::name) > 0)
    throw Failure("not a target: " + text_);
}

Objects Target::find(Among among) const {
  if (!named()) throw Failure("a name is needed, not the point " + text_);
  Objects holders{&rt::app().stage()};
  for (const Step& step : path_) {
    Objects matches;
    for (const auto* holder : holders) {
      for (auto* object : descendantsOf(*holder, among)) {
        // Holders may lie inside one another, and an object below both would otherwise be counted
        // twice and upset the numbering.
        if (std::ranges::count(namesOf(*object), step.name) > 0 && std::ranges::count(matches, object) == 0) {
          matches.push_back(object);
        }
      }
    }
    // The number counts through the matches of all holders together. One that is too high finds
    // nothing rather than failing.
    if (step.which > std::ssize(matches)) return {};
    holders = step.which > 0 ? Objects{matches[step.which - 1]} : matches;
  }
  return holders;
}

rt::Point Target::position(Among among) const {
  if (!named()) return *point_;
  const Objects found = find(among);
  if (found.empty())
    throw Failure(text_ + (among == Among::Shown ? " is not shown" : " is not on the stage"));
  return point_ ? found.back()->localToGlobal(*point_) : found.back()->globalBounds().centre();
}

// A point given in the text, alone or after '@', is returned without testing what would take the
// press. Otherwise the topmost match is tried first, and a lower one when no point of those above
// it works.
std::optional<rt::Point> Target::reach() const {
  if (!named()) return point_;
  const Objects found = find();
  if (point_ && !found.empty()) return position();
  for (const auto* object : std::views::reverse(found)) {
    for (const rt::Point point : pointsToTry(*object)) {
      if (pressReaches(point, *object)) return point;
    }
  }
  return std::nullopt;
}

// For a named target, as find() fails for a plain point. The later checks use the last object
// found, so the test for there being one must come first.
std::string Target::whyOutOfReach() const {
  if (!shown()) return text_ + " is not shown";
  if (!screenOnStage().touches(find().back()->globalBounds())) return text_ + " is off the screen";
  return "no tap reaches " + text_ + "; one in its middle goes to " +
         pathOf(rt::app().stage().targetAt(position()));
}

}  // namespace tovra::drive
