// A container with a timeline and named children, built from a layout of the asset library.
//
// A class that gives a clip behaviour takes the layout as its first constructor argument. The placed children
// exist before its members are initialised, and live as long as the clip even if they are taken off the
// tree, so they are bound as plain references:
//
//   class Chest : public rt::Clip {
//    public:
//     using Clip::Clip;
//    private:
//     rt::Clip& lid = clip("mc_lid");
//     Dial& dial = child<Dial>("mc_dial");
//   };
//   RT_CLIP_CLASS(Chest);  // in its .cpp file, if it is placed in layouts or made by name
//
//   auto chest = rt::make<Chest>("Chest");
#pragma once

#include <functional>
#include <string_view>

#include "runtime/display/Container.h"

namespace rt {

enum class FrameAction;
struct Layout;
struct Track;
class TextField;

class Clip : public Container {
 public:
  /// An empty clip of one frame.
  Clip();
  explicit Clip(const Layout& layout);
  ~Clip() override;

  /// The name of its layout in the library, and of the class that the layout asked for; either may be empty.
  const std::string& libraryName() const;
  const std::string& className() const;

  /// A direct child by instance name. The `find` forms give null for a missing one; the others throw
  /// AssetError, naming the layout's file.
  DisplayObject* findChild(std::string_view name) const;
  template <class T>
  T* find(std::string_view name) const {
    return dynamic_cast<T*>(findChild(name));
  }
  template <class T>
  T& child(std::string_view name) const {
    T* found = find<T>(name);
    if (!found) throwMissing("child", name);
    return *found;
  }
  Clip* findClip(std::string_view name) const { return find<Clip>(name); }
  Clip& clip(std::string_view name) const { return child<Clip>(name); }
  TextField& field(std::string_view name) const;

  /// Frames count from 1.
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  /// The label of this very frame, or "".
  const std::string& currentLabel() const;
  bool hasLabel(std::string_view label) const;
  /// Throws AssetError for a label that the layout lacks, as does every other call that takes one.
  int frameOf(std::string_view label) const;
  /// True on the labelled frame and on every frame after it.
  bool reached(std::string_view label) const { return frame_ >= frameOf(label); }

  bool playing() const { return playing_; }
  void play();
  void stop();
  /// A go-to applies at once, and runs the frame's actions unless the clip already stands there. A stop on
  /// frame 1 does not cancel `gotoAndPlay(1)`.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
  void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }

  /// Runs `script` whenever the clip enters that frame, after the layout's own actions. One for frame 1
  /// that a constructor adds first runs as soon as the clip is built.
  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(std::string_view label, std::function<void()> script);

  /// Ends construction; `make` and `create` call it.
  void finishBuilding();

 protected:
  /// Moves every playing clip, on the tree or off it, one frame on.
  static void advanceAll();

 private:
  [[noreturn]] void throwMissing(std::string_view kind, std::string_view name) const;
  void enter(int frame);
  void arrangeChildren();
  void animate(DisplayObject& object, const Pose& resting, const Track& track) const;
  void runActions();
  void run(FrameAction action, int target);

  std::shared_ptr<const Layout> layout_;
  std::vector<std::shared_ptr<DisplayObject>> placed_;  ///< in the order of the layout's children
  std::vector<Pose> restingPoses_;                      ///< of the placed children, as the layout puts them
  std::vector<std::pair<int, std::function<void()>>> scripts_;
  int frame_ = 1;
  bool playing_ = true;
  bool steered_ = false;  ///< code has played or moved it

  friend class Stage;
};

/// Throws AssetError if the library has no clip of that name.
std::shared_ptr<const Layout> layoutNamed(std::string_view name);

/// Makes the library clip `name` as a `T`, whose constructor takes the layout and then `args`.
template <class T = Clip, class... Args>
std::shared_ptr<T> make(std::string_view name, Args&&... args) {
  auto made = std::make_shared<T>(*layoutNamed(name), std::forward<Args>(args)...);
  made->finishBuilding();
  return made;
}

/// Makes the library clip `name` as the class that is bound to it; null if the library has no such clip.
std::shared_ptr<Clip> createClip(std::string_view name);
std::shared_ptr<Clip> createClip(const Layout& layout);

/// The same, and null too if its class is no `T`.
template <class T>
std::shared_ptr<T> create(std::string_view name) {
  return std::dynamic_pointer_cast<T>(createClip(name));
}

using ClipFactory = Clip* (*)(const Layout&);
bool registerClipClass(std::string_view name, ClipFactory factory);
std::vector<std::string> registeredClipClasses();

}  // namespace rt

/// Binds a class to the clips that bear its name or name it in `as`.
#define RT_CLIP_CLASS(Class)                              \
  [[maybe_unused]] static const bool Class##_registered = \
      rt::registerClipClass(#Class, [](const rt::Layout& layout) -> rt::Clip* { return new Class(layout); })
