// What everything that the player can edit has in common with the rest.
#pragma once

#include "engine/scene/Scope.h"
#include "game/edit_objects/ColorSliders.h"
#include "game/edit_objects/EditPanels.h"
#include "game/mechanics/PlayState.h"

namespace game {

struct Workbench {
  Scope& scope;
  Group& worldGroup;
  PlayState& state;
  EditPanels panels;
  ColorSliders sliders{};
  bool LockFlag = false;  // a locked stage is played, not edited
};

}  // namespace game
