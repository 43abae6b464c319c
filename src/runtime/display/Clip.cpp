/*
 * Builds clips from library layouts and runs their timelines. Construction turns each placement
 * into a child and notes its resting pose; after that, a change of frame goes through `enter`,
 * which arranges the children first and then runs the layout's actions and the added scripts.
 * `advanceAll` takes playing clips forward by the same path. Clips made by name get the class
 * registered for them, and `finishBuilding` has to follow construction, or the actions of frame 1
 * do not run.
 */
#include "runtime/display/Clip.h"

#include <algorithm>
#include <map>

#include "runtime/App.h"
#include "runtime/core/AssetError.h"
#include "runtime/display/Layout.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

namespace rt {
namespace {

const std::string kNoText;

/// A layer of a layout's fixed art.
class Art : public DisplayObject {
 public:
  explicit Art(std::shared_ptr<const Drawable> content) : content_(std::move(content)) {}
  const Drawable* drawable() const override { return content_.get(); }

 private:
  std::shared_ptr<const Drawable> content_;
};

std::map<std::string, ClipFactory, std::less<>>& clipClasses() {
  // A local static exists from its first use, so static initialisers in other source files can
  // register classes in whatever order they run.
  static std::map<std::string, ClipFactory, std::less<>> classes;
  return classes;
}

/// Every clip of more than one frame, oldest first.
std::vector<Watch<Clip>>& timelines() {
  static std::vector<Watch<Clip>> clips;
  return clips;
}

std::shared_ptr<DisplayObject> build(const std::shared_ptr<const Drawable>& art) {
  return std::make_shared<Art>(art);
}

std::shared_ptr<DisplayObject> build(const std::shared_ptr<const Layout>& layout) {
  return createClip(*layout);
}

std::shared_ptr<DisplayObject> build(const FieldLayout& layout) {
  auto field = std::make_shared<TextField>();
  field->setFormat(layout.format);
  field->setBoxSize(layout.width, layout.height);
  field->setWordWrap(layout.wordWrap);
  field->setEditable(layout.editable);
  field->setMaxChars(layout.maxChars);
  field->setText(layout.text);
  return field;
}

}  // namespace

Clip::Clip() = default;
Clip::~Clip() = default;

// The layout must already be owned by a shared_ptr, or shared_from_this throws. The clip shares it
// from here on.
Clip::Clip(const Layout& layout) : layout_(layout.shared_from_this()) {
  if (layout.frames > 1) timelines().emplace_back(this);
  setCrop(layout.crop);
  if (layout.inert) {
    setInputEnabled(false);
    setChildInputEnabled(false);
  }
  for (const Placement& placement : layout.children) {
    // A nested layout goes through `createClip`, so a child clip is complete, with its frame 1
    // actions run, before it is placed here.
    auto object = std::visit([](const auto& content) { return build(content); }, placement.content);
    object->setName(placement.name);
    // A child whose own constructor has parked or hidden it stays so.
    const Pose own = object->pose_;
    object->place(placement.matrix);
    object->pose_.alpha = placement.alpha;
    // Stored before the child's own values return, since tracks build on the layout's pose. A
    // child that called setX(5) and is placed at 40 rests at 40 but stands at 5.
    restingPoses_.push_back(object->pose_);
    for (const auto property : object->setByCode_) object->pose_.*property = own.*property;
    if (placement.hidden) object->hide();
    if (placement.crop) object->setCrop(placement.crop);
    if (placement.inert) {
      object->setInputEnabled(false);
      if (Container* container = object->asContainer()) container->setChildInputEnabled(false);
    }
    // Index i here must keep matching index i of the layout's children and of the resting poses;
    // `arrangeChildren` relies on it.
    placed_.push_back(object);
    addChild(std::move(object));
  }
  // Only arranges frame 1. Its actions wait for `finishBuilding`, as a derived constructor has yet
  // to run and may still add scripts.
  arrangeChildren();
}

void Clip::finishBuilding() {
  // A constructor that has moved the clip elsewhere has already run the actions of that frame, and
  // those of frame 1 are skipped.
  if (frame_ != 1) return;
  // Since `playing_` starts out true, `steered_` is what tells a play() in a constructor from the
  // default. Only such a call outlasts a Stop on frame 1.
  const bool explicitPlay = steered_ && playing_;
  runActions();
  if (explicitPlay) playing_ = true;
}

const std::string& Clip::libraryName() const { return layout_ ? layout_->name : kNoText; }
const std::string& Clip::className() const { return layout_ ? layout_->className : kNoText; }

DisplayObject* Clip::findChild(std::string_view name) const {
  // Placed children come first, so they are found even when off the tree and win over a later
  // child of the same name. Comparing `name_` avoids giving unnamed objects a name.
  for (const auto* objects : {&placed_, &children()}) {
    for (const auto& object : *objects) {
      if (object->name_ == name) return object.get();
    }
  }
  return nullptr;
}

TextField& Clip::field(std::string_view name) const { return child<TextField>(name); }

void Clip::throwMissing(std::string_view kind, std::string_view missing) const {
  const std::string where = layout_ ? layout_->source + ": " : "";
  throw AssetError(where + (libraryName().empty() ? name() : libraryName()) + " has no fitting " +
                   std::string(kind) + " \"" + std::string(missing) + "\"");
}

int Clip::totalFrames() const { return layout_ ? layout_->frames : 1; }

const std::string& Clip::currentLabel() const {
  if (!layout_) return kNoText;
  const auto found = std::ranges::find(layout_->labels, frame_, &Layout::Label::frame);
  return found == layout_->labels.end() ? kNoText : found->name;
}

bool Clip::hasLabel(std::string_view label) const {
  return layout_ && std::ranges::count(layout_->labels, label, &Layout::Label::name) > 0;
}

int Clip::frameOf(std::string_view label) const {
  // Also covers a clip without a layout, which must not reach the next line.
  if (!hasLabel(label)) throwMissing("label", label);
  return std::ranges::find(layout_->labels, label, &Layout::Label::name)->frame;
}

void Clip::play() { playing_ = steered_ = true; }
void Clip::stop() { playing_ = false; }

void Clip::gotoAndPlay(int frame) {
  // Before `enter`, so that a Stop on the target frame still holds.
  play();
  enter(frame);
  // Tests for 1 or less because `enter` clamps 0 and negative frames to 1.
  if (frame <= 1) play();
}

void Clip::gotoAndStop(int frame) {
  stop();
  enter(frame);
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
  scripts_.emplace_back(frame, std::move(script));
}

void Clip::addFrameScript(std::string_view label, std::function<void()> script) {
  addFrameScript(frameOf(label), std::move(script));
}

void Clip::advanceAll() {
  auto& clips = timelines();
  // Must come first, as the loop below dereferences each watch unchecked.
  std::erase_if(clips, [](const Watch<Clip>& clip) { return !clip; });
  // A clip that a frame action makes, or sends somewhere, has had its frame of this tick.
  std::vector<std::pair<Watch<Clip>, int>> due;
  // A separate list is needed because frame actions may build clips, and growing `timelines()`
  // would invalidate a loop over it.
  for (const auto& clip : clips) {
    if (clip->playing_) due.emplace_back(clip, clip->frame_);
  }
  for (const auto& [clip, frame] : due) {
    // Earlier actions in this loop may have destroyed, stopped or moved the clip, hence the three
    // checks. With 10 frames, 3 leads to 4, and 10 wraps to 1.
    if (clip && clip->playing_ && clip->frame_ == frame) clip->enter(frame % clip->totalFrames() + 1);
  }
}

void Clip::enter(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  // Also ends recursion: a Rewind on frame 1 stops the clip and comes back here without running
  // the actions again.
  if (frame == frame_) return;
  // Set before the actions run, so that a go-to inside one starts from the new frame.
  frame_ = frame;
  arrangeChildren();
  runActions();
}

void Clip::arrangeChildren() {
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Placement& placement = layout_->children[i];
    DisplayObject& object = *placed_[i];
    // No ranges means present throughout. Both ends count: a range of 3 to 5 shows the child on 3,
    // 4 and 5.
    object.present_ = placement.shown.empty() || std::ranges::any_of(placement.shown, [this](auto range) {
                        return frame_ >= range.first && frame_ <= range.last;
                      });
    for (const Track& track : placement.tracks) animate(object, restingPoses_[i], track);
  }
}

void Clip::animate(DisplayObject& object, const Pose& resting, const Track& track) const {
  const double value = track.valueAt(frame_);
  const auto put = [&object](double Pose::*property, double result) {
    // A property that code has set belongs to code, and the track passes it by.
    if (std::ranges::count(object.setByCode_, property) == 0) object.pose_.*property = result;
  };
  // Tracks add to the resting position and angles, multiply the scale and replace alpha: a value
  // of 1.5 on a resting scale of 2 gives 3.
  switch (track.property) {
    case Track::Property::X:
      return put(&Pose::x, resting.x + value);
    case Track::Property::Y:
      return put(&Pose::y, resting.y + value);
    case Track::Property::ScaleX:
      return put(&Pose::scaleX, resting.scaleX * value);
    case Track::Property::ScaleY:
      return put(&Pose::scaleY, resting.scaleY * value);
    case Track::Property::Rotation:
      return put(&Pose::rotation, wrapDegrees(resting.rotation + value));
    case Track::Property::Skew:
      return put(&Pose::skew, resting.skew + value);
    case Track::Property::Alpha:
      return put(&Pose::alpha, value);
  }
}

void Clip::runActions() {
  // An action may release the last owner of this clip. Inside a constructor there is no owner yet,
  // and lock() then gives null instead of throwing.
  const auto keepAlive = weak_from_this().lock();
  // An action may change `frame_`; the nested `enter` handles the new frame, and the loops here
  // still finish the old one.
  const int frame = frame_;
  if (layout_) {
    for (const Layout::Action& action : layout_->actions) {
      if (action.frame == frame) run(action.kind, action.target);
    }
  }
  // By index, as the vector may grow meanwhile. A script that is added for this frame during the
  // loop runs in the same pass.
  for (std::size_t i = 0; i < scripts_.size(); ++i) {
    // A copy, since a script may add scripts.
    if (scripts_[i].first == frame) std::function(scripts_[i].second)();
  }
}

void Clip::run(FrameAction action, int target) {
  switch (action) {
    case FrameAction::Stop:
      return stop();
    case FrameAction::Hide:
      return hide();
    case FrameAction::Remove:
      // Being off the tree does not halt a timeline, so it is stopped as well.
      stop();
      return removeFromParent();
    case FrameAction::Rewind:
      return gotoAndStop(1);
    case FrameAction::Goto:
      return gotoAndPlay(target);
  }
}

std::shared_ptr<const Layout> layoutNamed(std::string_view name) {
  auto layout = app().library().layout(name);
  if (!layout) throw AssetError("the library has no clip \"" + std::string(name) + "\"");
  return layout;
}

std::shared_ptr<Clip> createClip(std::string_view name) {
  const auto layout = app().library().layout(name);
  return layout ? createClip(*layout) : nullptr;
}

std::shared_ptr<Clip> createClip(const Layout& layout) {
  const auto& classes = clipClasses();
  // A class bound to the layout's own name goes before one bound to its class name; with neither,
  // it is a plain clip.
  auto bound = classes.find(layout.name);
  if (bound == classes.end()) bound = classes.find(layout.className);
  std::shared_ptr<Clip> clip(bound == classes.end() ? new Clip(layout) : bound->second(layout));
  // Runs once the shared_ptr exists, so that `runActions` can hold on to the clip.
  clip->finishBuilding();
  return clip;
}

bool registerClipClass(std::string_view name, ClipFactory factory) {
  // The first binding of a name stays; a second one changes nothing and returns false.
  return clipClasses().emplace(name, factory).second;
}

std::vector<std::string> registeredClipClasses() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : clipClasses()) names.push_back(name);
  return names;
}

}  // namespace rt
