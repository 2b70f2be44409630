// The settings scene. Its rows change a working copy, which only the back button stores.
#pragma once

#include "game/shell/Context.h"
#include "game/shell/Settings.h"

namespace game {

class Setting : public Scene {
 public:
  Setting(Scope& scope, const Context& context);

 private:
  Settings settings_;
};

}  // namespace game
