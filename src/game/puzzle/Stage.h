// Everything that an ordinary stage's file needs.
#pragma once

#include <utility>

#include "game/data/Pro.h"
#include "game/puzzle/DialLock.h"
#include "game/puzzle/PressSequence.h"
#include "game/puzzle/STAGE_BASE.h"
#include "game/puzzle/Views.h"
#include "game/toolkit/Tutility.h"
