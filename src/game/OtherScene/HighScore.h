// The score board: the best totals, with buttons to share their sum and to submit it.
#pragma once

#include "game/shell/Context.h"

namespace game {

class HighScore : public Scene {
 public:
  HighScore(Scope& scope, const Context& context);
};

}  // namespace game
