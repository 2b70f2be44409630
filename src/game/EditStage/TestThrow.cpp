/*
 * Wires the laser trail, the balls and the throw to the editor's stage, and updates the trail and
 * the blast once a frame.
 */
#include "game/EditStage/TestThrow.h"

#include "game/EditStage/editorBalls.h"
#include "game/mechanics/BodyName.h"

namespace game {
namespace {

constexpr Throw::Rules throwRules{.forcePerPixel = 2};
constexpr LaserTrail::Rules trailRules{
    .width = 5,
    .colors = {.segment = {0, 255, 125, 70}, .joint = {0, 225, 255, 10}},
};

}  // namespace

// The balls take the trail by reference, and the throw takes the balls. Their order in the class
// must therefore stay trail, balls, throw.
TestThrow::TestThrow(Workbench& bench, EditorStage& stage, Group& hudGroup, const Events& events)
    : laserTrail_(bench.scope.tweens, bench.worldGroup, bench.state, trailRules),
      balls_(bench.scope, bench.worldGroup, bench.state, stage.blast(), laserTrail_, editorBalls,
             [catcherHit = events.catcherHit](const Node& other) {
               if (other.myName == BodyName::catcher) catcherHit();
             }),
      throw_(bench.scope, hudGroup, bench.state, stage.pitcher().thrower(), balls_, throwRules,
             {.ballUsed = events.ballUsed,
              .standsAside = [&stage] { return stage.pitcher().pitcherMoveMode(); }}) {
  bench.scope.onFrame([this, &stage] {
    laserTrail_.update();
    stage.blast().update();
  });
}

}  // namespace game
