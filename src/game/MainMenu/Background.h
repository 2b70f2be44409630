// What lies behind the title menu, in new colours on every visit: a sky with mountains and drifting
// clouds, or a plain gradient.
#pragma once

#include "engine/scene/Scope.h"
#include "game/MainMenu/Look.h"
#include "game/shell/config.h"

namespace game {

void buildBackground(Scope& scope, Group& backgroundGroup, Look look);

}  // namespace game
