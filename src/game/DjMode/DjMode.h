// The hidden sound board: a grid of pads that play the game's sound effects.
#pragma once

#include "game/shell/Context.h"

namespace game {

class DjMode : public Scene {
 public:
  DjMode(Scope& scope, const Context& context);
};

}  // namespace game
