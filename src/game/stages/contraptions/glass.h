// A loose pane that shatters, for points, when anything at all strikes it hard.
#pragma once

#include "game/stages/Stage.h"

namespace game {

void glass(Stage& stage, Vec2 at, float side);

}  // namespace game
