// What the scene controller asks of a scene, and the values by which the scenes are known.
#pragma once

#include <string_view>

namespace tovra {

/// Stands for a scene's class, so that asking for a scene needs none of its headers.
enum class SceneClass { None, TitleScene, SelectScene, GameScene };

/// The name of the scene's class, which is also the name of its clip in the library.
std::string_view nameOf(SceneClass sceneClass);

/// A scene derives from `rt::Clip` too, and is registered with RT_CLIP_CLASS. One that is left before its
/// `_start` still gets `_remove` and `_delete`.
class IFScene {
 public:
  virtual ~IFScene() = default;

  /// The cover starts to open: build the scene and put `play_loop` on the tick.
  virtual void _start() = 0;
  virtual void play_loop() = 0;
  /// A change was asked for, perhaps in the middle of this scene's own frame: stop the loop, taps and ads.
  virtual void _remove() = 0;
  /// The cover has closed: take the tree apart.
  virtual void _delete() = 0;
  /// The scene goes onto the wait stack, and comes back from it.
  virtual void _taiki() = 0;
  virtual void _fukki() = 0;
  /// The app is suspended, and resumes.
  virtual void _chudan() = 0;
  virtual void _active() = 0;
};

}  // namespace tovra
