// A side scene's layer comes up from below the view as the scene opens, and may drop back to leave.
#pragma once

#include "engine/scene/Scope.h"
#include "game/shell/config.h"

namespace game::sideScene {

void slideIn(Scope& scope, Group& layer);
void slideOut(Scope& scope, Group& layer);

}  // namespace game::sideScene
