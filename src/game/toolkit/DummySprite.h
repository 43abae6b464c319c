// An unseen rectangle that becomes a clip's hit area, so that the gaps in its content take touches too.
#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace tovra {

class DummySprite : public rt::Shape {
 public:
  void _start(rt::Container& owner, const rt::Rect& box = {-100, -100, 840, 1160}, int childIndex = 0) {
    owner.addChildAt(shared_from_this(), childIndex);
    fillRect(box, {0xFFFFFF});
    hide();
    owner.setHitArea(this);
  }

  void _remove() {
    if (parent()) parent()->setHitArea(nullptr);
    removeFromParent();
    clear();
  }
};

}  // namespace tovra
