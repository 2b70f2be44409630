// The logo across the top of a side scene, tinted to suit it.
#pragma once

#include "engine/display/Image.h"
#include "game/shell/config.h"

namespace game::sideScene {

Image& addLogo(Group& layer, float y, Color tint = white);

}  // namespace game::sideScene
