// A game in the play scene, in which a test may lay out a stage of its own and put projectiles
// straight where a lucky throw would bring them.
#pragma once

#include "game/MainStage/PlayRules.h"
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

  // The blast circles, in the order of their making.
  std::vector<const Body*> blastCircles() const {
    std::vector<const Body*> circles;
    for (const Body* body : scope().physics.bodies()) {
      if (body->fixtures().front().material.filter.category == game::PlayRules::blastFilter.category)
        circles.push_back(body);
    }
    return circles;
  }

  // Throws from the pitcher, with no pull, and spares the test the aiming: the thrown projectile starts
  // its flight at `at`.
  Node& throwOnto(Vec2 at) {
    const Vec2 pitcher = touchPoint();
    down(pitcher);
    up(pitcher);
    Node& ball = *bodies(game::BodyName::ball).back();
    ball.setPosition(at);
    return ball;
  }

  void throwIntoTheMitt() {
    const Vec2 pitcher = find("Pitcher1.png").box.centre();
    drag(pitcher, pitcher - Vec2{15, 0}, 1);
    bodies(game::BodyName::ball).at(0)->setPosition(bodies(game::BodyName::mitt).at(0)->position());
  }

  game::Score score() const { return *status()->runningScore; }
  // The middle of the pitcher's picture, in whichever frame he stands.
  Vec2 touchPoint() const {
    for (const char* frame :
         {"Pitcher1.png", "Pitcher2.png", "Pitcher3.png", "Pitcher4.png", "Pitcher5.png"}) {
      if (sees(frame)) return find(frame).box.centre();
    }
    throw std::runtime_error("the pitcher is out of sight");
  }
  // For its font, size and place.
  const Text& text(std::string_view shown) const { return dynamic_cast<const Text&>(*find(shown).node); }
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
