// The gravity that the title menu's hidden trick has chosen, in m/s².
#pragma once

#include <optional>

#include "game/shell/config.h"

namespace game {

inline constexpr Vec2 normalGravity{0, 6};
// The mode that the title menu sets, and the trick's last step: any that is none of the four below.
inline constexpr int normalGravityMode = 99;

// Modes 2 and 3 pull to one side, and downward by `pullWhenSlanted`.
constexpr Vec2 gravityFor(std::optional<int> gravity0, float pullWhenSlanted) {
  if (gravity0 == 0) return {0, 0};
  if (gravity0 == 1) return {0, 1};
  if (gravity0 == 2) return {1, pullWhenSlanted};
  if (gravity0 == 3) return {-1, pullWhenSlanted};
  return normalGravity;
}

}  // namespace game
