// Brings a headless game into the situations that the benchmark measures. Each step throws if the game
// does not answer as expected, so that no figure is taken of the wrong thing.
#pragma once

#include "harness/HeadlessGame.h"

namespace bench {

class Player : public harness::HeadlessGame {
 public:
  // Has played before, on EASY and with the ball picker unlocked.
  Player();

  // The button with that id, or the picture from that file.
  void press(std::string_view label);
  // So gently that the ball stays near the pitcher. Answers with the newest ball.
  engine::Node& lob();
  // Sets a ball down on its target, where no throw need reach.
  void hit(engine::Node& ball, const engine::Node& target);
  std::vector<engine::Ref<engine::Node>> bodies(std::string_view myName) const;

  static std::vector<int> allStages();

 private:
  engine::Vec2 placeOf(std::string_view label) const;
};

}  // namespace bench
