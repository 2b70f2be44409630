// The title menu's opening: the dark lifts, and the logo drops in and lands with a squash.
#pragma once

#include "engine/scene/Scope.h"
#include "game/MainMenu/Look.h"
#include "game/shell/config.h"

namespace game {

// The dark covers all that lies behind `coverGroup`, and the logo goes into `logoGroup`, in front of
// it. Returns the logo.
Node& startIntro(Scope& scope, Group& coverGroup, Group& logoGroup, Look look);

}  // namespace game
