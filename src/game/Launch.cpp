#include "game/Launch.h"

#include "game/shell/Main.h"
#include "runtime/App.h"
#include "runtime/display/Stage.h"

namespace tovra {

// At the bottom, because start-up may already have put an error panel on the stage.
void launch() { rt::app().stage().addChildAt(std::make_shared<Main>(), 0); }

}  // namespace tovra
