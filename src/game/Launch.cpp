#include "game/Launch.h"

#include "runtime/App.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"

namespace tovra {

void launch() { rt::app().stage().addChild(rt::make("Example")); }

}  // namespace tovra
