// What the difficulty decides: how many projectiles a visit has, and what each unused one is worth.
#pragma once

#include "game/shell/Settings.h"

namespace game {

struct Difficulty {
  int balls = 0;
  int bonusPerBall = 0;
};

// Any other word, or none, counts as "NORMAL".
inline Difficulty difficultyOf(const SettingsRecord& settings) {
  if (settings.difficulty == "EASY") return {.balls = 100, .bonusPerBall = 1};
  if (settings.difficulty == "HARD") return {.balls = 10, .bonusPerBall = 1000};
  return {.balls = 50, .bonusPerBall = 100};
}

}  // namespace game
