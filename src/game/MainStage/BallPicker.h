// The play scene's ball picker, with the HUD button that opens it once the backpack is unlocked.
#pragma once

#include "engine/widgets/PushButton.h"
#include "game/mechanics/BackPackMenu.h"
#include "platform/SystemInfo.h"

namespace game {

class BallPicker {
 public:
  // It opens in front of all that the scene holds by now.
  BallPicker(Scope& scope, Group& hudGroup, PlayState& state, const SettingsRecord& settings,
             const platform::SystemInfo& system);

  bool isOpen() const { return menu_.isOpen(); }
  void close() { menu_.close(); }

 private:
  BackPackMenu menu_;
};

}  // namespace game
