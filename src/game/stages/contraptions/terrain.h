// Hills: one large picture, with a frictionless body cut to its outline.
#pragma once

#include "game/stages/Stage.h"

namespace game {

// `name` is "ground1" or "ground2".
void terrain(Stage& stage, std::string_view name, Vec2 at, Color tint);

}  // namespace game
