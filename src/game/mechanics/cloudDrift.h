// The clouds of the title menu and of the stages drift leftward for ever.
#pragma once

#include "engine/display/Node.h"
#include "game/shell/config.h"

namespace game {

// One frame's drift. A cloud that has left on the left comes round again from the right.
inline void cloudDrift(Node& cloud, float step) {
  constexpr float gone = -240;
  constexpr float comesBackAt = 880;
  const float x = cloud.x() - step;
  cloud.setX(x <= gone ? comesBackAt : x);
}

}  // namespace game
