#pragma once

#include "game/shell/Context.h"

namespace game {

class HighScore : public Scene {
 public:
  HighScore(Scope& scope, const Context& context);
};

}  // namespace game
