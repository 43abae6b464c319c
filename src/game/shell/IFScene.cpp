/*
 * Maps scene values to fixed names in a switch without a default, so compilers can warn about an
 * unhandled enumerator.
 */
#include "game/shell/IFScene.h"

namespace tovra {

std::string_view nameOf(SceneClass sceneClass) {
  switch (sceneClass) {
    case SceneClass::TitleScene:
      return "TitleScene";
    case SceneClass::SelectScene:
      return "SelectScene";
    case SceneClass::GameScene:
      return "GameScene";
    case SceneClass::None:
      break;
  }
  return "";
}

}  // namespace tovra
