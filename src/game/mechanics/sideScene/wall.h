// The brick wall behind the instructions and the score board, with the logo painted on it.
#pragma once

#include "engine/display/Image.h"
#include "game/shell/config.h"

namespace game::sideScene {

// Answers the logo.
Image& addWall(Group& layer, float logoY);

}  // namespace game::sideScene
