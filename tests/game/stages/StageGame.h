// A game in the play scene, in which a test may lay out a stage of its own and put projectiles
// straight where a lucky throw would bring them.
#pragma once

#include "game/stages/Stage.h"
#include "game/stages/stageCatalogue.h"
#include "support/TestGame.h"

namespace test {

class StageGame : public TestGame {
 public:
  using TestGame::TestGame;

  Ref<Node> play(game::StageBuilder builder) {
    constexpr int emptyStage = 0;
    stage(emptyStage);
    takeCalls();
    return game::runBuilder(dynamic_cast<game::StageHost&>(*engine().scenes().currentScene()), builder)
        .currentCatcher;
  }

  // A small weightless body. Its velocity is in pixels a second.
  Node& launch(std::string_view myName, Vec2 at, Vec2 velocity = {}, float density = 1) {
    auto& circle = scope().view.add<Circle>({.at = at, .radius = 3, .fill = transparent});
    circle.myName = myName;
    scope()
        .physics.addBody(circle, {.material = {.density = density}, .radius = 3, .gravityScale = 0})
        .setLinearVelocity(velocity);
    return circle;
  }
  Node& pellet(Vec2 at, Vec2 velocity = {}) { return launch(game::BodyName::ball, at, velocity); }

  void throwIntoTheMitt() {
    const Vec2 pitcher = find("Pitcher1.png").box.centre();
    drag(pitcher, pitcher - Vec2{15, 0}, 1);
    bodies(game::BodyName::ball).at(0)->setPosition(bodies(game::BodyName::mitt).at(0)->position());
  }

  game::Score score() const { return *status()->runningScore; }
  // Seen or not.
  std::size_t nodeCount() const { return nodesIn(scope().view); }

 private:
  static std::size_t nodesIn(const Node& node) {
    std::size_t count = 1;
    if (const Group* group = node.asGroup()) {
      for (const auto& child : group->children()) count += nodesIn(*child);
    }
    return count;
  }
};

}  // namespace test
