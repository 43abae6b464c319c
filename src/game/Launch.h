// The one call through which a program starts the game.
#pragma once

namespace tovra {

/// Puts the game on the stage of the running app.
void launch();

}  // namespace tovra
