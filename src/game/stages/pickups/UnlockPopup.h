// Congratulates the player on a new ball, and keeps the world still until OK is pressed.
#pragma once

#include "engine/display/Group.h"
#include "engine/particles/Emitter.h"
#include "game/mechanics/PlayState.h"
#include "game/stages/pickups/pickups.h"

namespace game {

class UnlockPopup : public Group {
 public:
  UnlockPopup(Display& display, Scope& scope, const platform::SystemInfo& system, const Pickup& pickup,
              Halt freeze, Action onClose);

 private:
  Emitter sparks_;  // they outlast the panel, and run out by themselves
  Halt freeze_;
};

}  // namespace game
