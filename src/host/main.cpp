// tovra: the game in a window.
#include "game/Launch.h"
#include "host/desktop/Desktop.h"

int main(int argc, char** argv) {
  using namespace tovra::host;
  return runProgram(Program::Desktop, {argv + 1, argv + argc},
                    [](const Options& options) { return runOnDesktop(options, tovra::launch); });
}
