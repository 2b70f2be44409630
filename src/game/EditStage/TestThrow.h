// Throwing at the stage while it is being edited: the shared throw, with the editor's values.
#pragma once

#include "game/edit_objects/EditorStage.h"
#include "game/mechanics/Throw.h"

namespace game {

class TestThrow {
 public:
  struct Events {
    Action ballUsed{};
    Action catcherHit{};
  };

  TestThrow(Workbench& bench, EditorStage& stage, Group& hudGroup, const Events& events);

 private:
  LaserTrail laserTrail_;
  Balls balls_;
  Throw throw_;
};

}  // namespace game
