// Tries plans in one game of its own, by touches alone, and says how near each came.
#pragma once

#include <limits>

#include "harness/HeadlessGame.h"
#include "search/Level.h"
#include "search/Stance.h"

namespace search {

struct Trial {
  Plan plan{};  // cut off after the throw that came nearest
  bool won = false;
  int flight = 0;                                          // frames from that throw's release to the win
  float nearest = std::numeric_limits<float>::infinity();  // the hammer's approach to the target, in pixels
};

class Player {
 public:
  Player();

  std::vector<Stance> survey(const Level& level);
  Trial play(const Level& level, const Plan& plan);

 private:
  void enter(const Level& level);
  bool isInPlay() const;
  // Follows the hammer just thrown for that many frames, or, without a number, until it is spent.
  Trial watch(const Level& level, std::optional<int> frames);

  harness::HeadlessGame game_;
  std::optional<std::string> firstRunSettings_;
};

}  // namespace search
