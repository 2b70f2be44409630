#pragma once

#include "game/shell/Context.h"
#include "game/shell/PlayableScene.h"

namespace game {

class EditStage : public PlayableScene {
 public:
  EditStage(Scope& scope, const Context& context);

  PlayStatus status() const override { return {}; }
};

}  // namespace game
