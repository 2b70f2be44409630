#pragma once

#include "game/shell/Context.h"

namespace game {

class DjMode : public Scene {
 public:
  DjMode(Scope& scope, const Context& context);
};

}  // namespace game
