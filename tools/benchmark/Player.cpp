/*
 * Plays by what is drawn: labels are turned into places, touches go there, and after a throw the
 * game's status tells whether it worked. Nodes are looked up as references that notice when a node
 * is gone, since a hit may destroy its target.
 */
#include "benchmark/Player.h"

#include <numeric>

#include "game/mechanics/BodyName.h"
#include "game/shell/Settings.h"
#include "harness/Sights.h"

namespace bench {

using namespace engine;

Player::Player() {
  game::Settings settings(context().loadsave);
  settings.loadSettings();
  settings.difficulty = "EASY";
  settings.backPackUnlock = true;
  settings.saveSettings();
}

void Player::press(std::string_view label) { tap(placeOf(label)); }

Node& Player::lob() {
  const int ballsLeft = status().value().ballsLeft;
  const Vec2 pitcher = placeOf("Pitcher");
  down(pitcher);
  wait(600ms);  // a thrown hammer comes back
  move(pitcher + Vec2{10, 10});
  up(pitcher + Vec2{10, 10});
  if (status().value().ballsLeft != ballsLeft - 1) throw std::runtime_error("the pitcher did not throw");
  return *bodies(game::BodyName::ball).back();
}

void Player::hit(Node& ball, const Node& target) {
  ball.setPosition(target.position());
  // With its speed left the ball would fly on. The two frames then let the physics find the
  // contact.
  ball.body()->stop();
  frames(2);
}

std::vector<Ref<Node>> Player::bodies(std::string_view myName) const {
  std::vector<Ref<Node>> nodes;
  for (const Body* body : scope().physics.bodies()) {
    if (body->node().myName == myName) nodes.emplace_back(body->node());
  }
  return nodes;
}

std::vector<int> Player::allStages() {
  std::vector<int> stages(38);
  std::iota(stages.begin(), stages.end(), 1);
  stages.insert(stages.end(), {1000000, 2000000, 3000000});
  return stages;
}

Vec2 Player::placeOf(std::string_view label) const {
  for (const harness::Sight& sight : harness::sightsOf(engine().display())) {
    // The id must match in full, the picture's name only at its start: `Pitcher` finds
    // Pitcher1.png and Pitcher3.png alike. The first match wins, which is the one furthest back.
    if (sight.node->id == label || sight.image.starts_with(label)) return sight.box.centre();
  }
  throw std::runtime_error("cannot see " + std::string(label));
}

}  // namespace bench
