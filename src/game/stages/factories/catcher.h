// The catcher: a round body with a mitt pinned to it, and a hidden leg that keeps him from rolling.
#pragma once

#include "game/stages/Stage.h"

namespace game {

struct CatcherPose {
  Vec2 at{};
  float rotation = 0;  // turns his picture and its circle alone; the joints drag mitt and leg after it
  bool facesRight = false;
  bool hasLeg = true;
  float mittRaise = 0;
};

// He becomes the stage's `currentCatcher`.
Node& placeCatcher(Stage& stage, const CatcherPose& pose);

}  // namespace game
