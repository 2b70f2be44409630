// Builds a stage by its number. The stage's rules live in its objects, so there is nothing to keep
// but its catcher.
#pragma once

#include "engine/display/Ref.h"
#include "game/stages/StageHost.h"

namespace game {

class Stage;
using StageBuilder = void (*)(Stage&);

struct BuiltStage {
  Ref<Node> currentCatcher{};  // empty if the number names no stage

  // He groans no more, whatever knocks him and whenever a groan under way ends.
  void silenceCatcher() const {
    if (currentCatcher) currentCatcher->onPostCollision({});
  }
};

// Leaves the stars and then the coins in front of everything else in the world. The order of the
// world and the parallax layers among themselves is the host's.
BuiltStage stageDispatcher(StageHost& host, int stageNumber);
// The same for any builder, whether or not a number leads to it.
BuiltStage runBuilder(StageHost& host, StageBuilder stageBuilder);

}  // namespace game
