// An iron ball on a thin bar, which starts level and swings about a fixed pin.
#pragma once

#include "game/stages/Stage.h"

namespace game {

struct PendulumArm {
  enum class Side { left = -1, right = 1 };

  Vec2 pin{};
  Side side = Side::right;
  float ballDistance = 0;
  float ballDensity = 1;
  Color ballTint = white;
  std::string_view ballName{};
};

void pendulumArm(Stage& stage, const PendulumArm& arm);

}  // namespace game
