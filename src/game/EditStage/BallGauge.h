// The balls that are left, as ten icons of ten balls each that fade from the right.
#pragma once

#include <array>

#include "engine/display/Group.h"
#include "game/shell/config.h"

namespace game {

class BallGauge {
 public:
  static constexpr int capacity = 100;

  explicit BallGauge(Group& hudGroup);

  // After each throw, or for any count from 0 to `capacity`.
  void show(int ballsLeft);

 private:
  std::array<Node*, 10> ballIcons_{};
};

}  // namespace game
