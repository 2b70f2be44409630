// Points that a projectile earns by touching something, announced by a sound and a fading text.
#pragma once

#include <string_view>

#include "game/stages/StageHost.h"

namespace game {

// The look and place of the text that announces a bonus.
struct BonusText {
  std::string_view font{};
  float size = 0;
  Vec2 at{};
};

struct Bonus {
  int points = 0;
  std::string_view sound{};
  Gradient colours{};
  BonusText text{};
};

// Awards the bonus and then lets the target react, every time a projectile touches it.
void scoreOnHit(StageHost& host, Node& target, const Bonus& bonus, Action react);

}  // namespace game
