// Water is a loose, sticky slab in a basin. One of almost no weight lets things sink through it.
#pragma once

#include "game/stages/Stage.h"

namespace game {

// Drawn as translucent water.
void waterSlab(Stage& stage, const Box& slab, float density);
// Unseen itself, under a veil of water that stays put however the slab moves.
void waterSlab(Stage& stage, const Box& slab, float density, const Box& veil);

}  // namespace game
