// Lays a special ball in the stage. The first projectile to touch it unlocks it for good.
#pragma once

#include "game/stages/Stage.h"
#include "game/stages/pickups/pickups.h"

namespace game {

// Answers whether it was laid, which it is only while the settings say that it is locked.
bool ballPickup(Stage& stage, const Pickup& pickup);

}  // namespace game
