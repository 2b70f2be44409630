#pragma once

#include "game/shell/Context.h"

namespace game {

class Setting : public Scene {
 public:
  Setting(Scope& scope, const Context& context);
};

}  // namespace game
