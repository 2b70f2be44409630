#pragma once

#include "game/shell/Context.h"

namespace game {

class Manual : public Scene {
 public:
  Manual(Scope& scope, const Context& context);
};

}  // namespace game
