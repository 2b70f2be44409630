// The two zoom buttons of the HUD, and the double tap on the world.
#pragma once

#include "engine/display/Group.h"
#include "game/mechanics/Camera.h"

namespace game {

void addZoomControls(Group& parent, Camera& camera, PlayState& state);

}  // namespace game
