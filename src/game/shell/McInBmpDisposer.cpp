/*
 * Takes a display tree apart depth first. Each container is stopped and emptied through recursion,
 * a bitmap loses its picture, and the node itself leaves its parent last, if that is wanted.
 */
#include "game/shell/McInBmpDisposer.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"

namespace tovra {

void McInBmpDisposer::deleteDisplayObject(rt::DisplayObject& displayObject, bool parentDelete) const {
  rt::Container* container = displayObject.asContainer();
  auto* bitmap = dynamic_cast<rt::Bitmap*>(&displayObject);
  if (auto* clip = dynamic_cast<rt::Clip*>(container)) clip->stop();
  if (container) {
    // The inner call detaches the front child, so the next one moves up. Of 501 children the last
    // stays attached.
    for (int steps = 0; steps < INFINITE_LOOP_BORDER && container->numChildren() > 0; ++steps) {
      deleteDisplayObject(*container->children().front());
    }
  }
  if (bitmap) bitmap->setData(nullptr);
  // A shape or a text field cannot be emptied, so it always goes.
  if (parentDelete || (!container && !bitmap)) displayObject.removeFromParent();
}

void McInBmpDisposer::deleteDisplayObject(rt::DisplayObject* displayObject, bool parentDelete) const {
  if (displayObject) deleteDisplayObject(*displayObject, parentDelete);
}

}  // namespace tovra
