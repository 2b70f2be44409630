// The catcher and his mitt are two bodies, held together by two pivots so that neither can turn.
#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "game/shell/config.h"

namespace game {

// The pivots lie just above and just below `centre`.
inline void pinMitt(PhysicsWorld& physics, Node& mitt, Node& catcher, Vec2 centre) {
  for (const Vec2 pivot : {Vec2{0, -5}, Vec2{0, 1}}) physics.addPivot(mitt, catcher, centre + pivot);
}

}  // namespace game
