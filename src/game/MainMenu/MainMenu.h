#pragma once

#include "game/shell/Context.h"

namespace game {

class MainMenu : public Scene {
 public:
  MainMenu(Scope& scope, const Context& context);
};

}  // namespace game
