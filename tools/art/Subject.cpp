/*
 * Builds a clip from a name or markup, poses it and chooses the part to draw. The constructor
 * wraps the name in markup, has the library build it, goes to the frame and then lets pose apply
 * the other options. The box comes last, since what shows depends on the pose. forEachBelow is the
 * walk beneath the posing, the printed tree and the sheet's tap areas.
 */
#include "Subject.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/core/Numbers.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Layout.h"
#include "runtime/library/Art.h"

namespace tovra::art {
namespace {

constexpr rt::Rect kScreen{0, 0, 640, 1120};
constexpr double kMargin = 8;

// A value that reads as a number above 0 is a frame number, and the rest are labels, so '0' is
// looked up as a label.
void goTo(rt::Clip& clip, const std::string& frame) {
  clip.gotoAndStop(rt::toInt(frame) > 0 ? rt::toInt(frame) : clip.frameOf(frame));
}

// Each pattern has a walk of its own, so an object that fits two patterns is visited twice, and
// visit must bear that. A pattern that finds nothing is only noted, and the run goes on.
void forEachNamed(const rt::Clip& root, const std::vector<std::string>& patterns,
                  const std::function<void(rt::DisplayObject&)>& visit) {
  for (const std::string& pattern : patterns) {
    bool found = false;
    forEachBelow(root, [&](rt::DisplayObject& object) {
      if (!object.hasName() || !matches(pattern, object.name())) return;
      found = true;
      visit(object);
    });
    if (!found) std::fprintf(stderr, "note: no child is named %s\n", pattern.c_str());
  }
}

// Hides what is not a container and leaves containers as they were, then brings back what lies
// below the kept children. A container that the clip itself had hidden below a kept child
// therefore stays hidden. The holders are shown up to the top, since nothing is seen inside a
// hidden one.
void keepOnly(const rt::Clip& root, const std::vector<std::string>& patterns) {
  forEachBelow(
      root, [](rt::DisplayObject& object) { object.setVisible(object.visible() && object.asContainer()); });
  forEachNamed(root, patterns, [](rt::DisplayObject& kept) {
    for (rt::DisplayObject* holder = &kept; holder; holder = holder->parent()) holder->show();
    forEachBelow(kept, [](rt::DisplayObject& object) {
      object.setVisible(object.visible() || !object.asContainer());
    });
  });
}

// The order counts. Frames come first, as they can change what the children are; --show follows
// --only and can bring back what that hid; --hide is last, so a child named in both ends up
// hidden.
void pose(const rt::Clip& root, const Options& options) {
  for (const std::string& order : options.gotos) {
    const std::size_t equals = order.find('=');
    forEachNamed(root, {order.substr(0, equals)}, [&](rt::DisplayObject& object) {
      if (auto* clip = dynamic_cast<rt::Clip*>(&object)) goTo(*clip, order.substr(equals + 1));
    });
  }
  if (!options.only.empty()) keepOnly(root, options.only);
  forEachNamed(root, options.show, [](rt::DisplayObject& object) {
    object.show();
    // A child can also be out of sight by being fully transparent, which show alone would not
    // cure.
    if (object.alpha() <= 0) object.setAlpha(1);
  });
  forEachNamed(root, options.hide, [](rt::DisplayObject& object) { object.hide(); });
}

/// The screen for what fills it, else the bounds with a margin.
rt::Rect suitableBox(const rt::Rect& bounds) {
  // More than 608 x 896 units on the screen count as filling it, so a scene of 640 x 1000 gets the
  // whole screen. What is over twice the screen's size in one direction is shown in full instead.
  const rt::Rect onScreen = bounds.intersected(kScreen);
  const bool scrolls = bounds.height > 2 * kScreen.height || bounds.width > 2 * kScreen.width;
  if (!scrolls && onScreen.width > 0.95 * kScreen.width && onScreen.height > 0.8 * kScreen.height)
    return kScreen;
  return {std::floor(bounds.x - kMargin), std::floor(bounds.y - kMargin),
          std::ceil(bounds.width + 2 * kMargin), std::ceil(bounds.height + 2 * kMargin)};
}

}  // namespace

// Without flags, * also runs across slashes, which the search by source file needs for paths.
bool matches(const std::string& pattern, const std::string& name) {
  return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

bool isTapArea(const rt::DisplayObject& object) { return dynamic_cast<const rt::Area*>(object.drawable()); }

// The children are read after visit returns, so visit may change what lies below its object, as
// going to a frame does. It must not add or remove siblings, because the loop is still running
// over them.
void forEachBelow(const rt::DisplayObject& root, const std::function<void(rt::DisplayObject&)>& visit) {
  if (!root.asContainer()) return;
  for (const auto& child : root.asContainer()->children()) {
    visit(*child);
    forEachBelow(*child, visit);
  }
}

Subject::Subject(rt::Library& library, const Options& options, const std::string& name,
                 const std::string& with, const std::string& frame) {
  const bool isMarkup = name.starts_with('<');
  caption = isMarkup ? "" : name;
  for (const std::string& detail : {with, frame}) caption += detail.empty() ? "" : ' ' + detail;
  markup = "<g with=\"" + with + "\">" + (isMarkup ? name : "<use href=\"#" + name + "\"/>") + "</g>";
  root = rt::createClip(*library.sketch(markup));

  // The clip that the name stands for. If there is no single clip, the frame is ignored and the
  // content is measured from the root.
  auto* inner = root->numChildren() == 1 ? dynamic_cast<rt::Clip*>(root->children()[0].get()) : nullptr;
  if (inner && !frame.empty()) goTo(*inner, frame);
  // Comes before pose, so that --hide still has the last word.
  if (inner) inner->show();
  pose(*root, options);

  const auto picture = library.picture(name);
  const auto crop = inner ? inner->visibleArea() : std::nullopt;
  // The crop is in the inner clip's coordinates, and the matrix brings it into the root's, which
  // the other bounds use.
  const rt::Rect content = crop ? inner->matrix().apply(crop->box) : root->localBounds();
  box = options.box.value_or(picture ? picture->bounds() : suitableBox(content));
}

void Subject::printTree() const {
  forEachBelow(*root, [this](rt::DisplayObject& object) {
    const auto* clip = dynamic_cast<const rt::Clip*>(&object);
    const std::string kind = !clip                         ? ""
                             : clip->libraryName().empty() ? clip->className()
                                                           : clip->libraryName();
    if (!object.hasName() && kind.empty()) return;
    std::string line;
    // Counts the holders below the root, which is known by having no parent. The tree must
    // therefore be printed before the root is put on a stage.
    for (const rt::DisplayObject* holder = object.parent(); holder->parent(); holder = holder->parent())
      line += "  ";
    line += (object.hasName() ? object.name() : "-") + (kind.empty() ? "" : " (" + kind + ')');
    if (clip && clip->totalFrames() > 1) line += " frames=" + std::to_string(clip->totalFrames());
    const rt::Rect bounds = object.boundsIn(*root);
    std::printf("%s%s  [%.0f %.0f %.0f %.0f]\n", line.c_str(),
                object.visible() && object.present() ? "" : " hidden", bounds.x, bounds.y, bounds.width,
                bounds.height);
  });
}

}  // namespace tovra::art
