// The play scene's ball picker, with the HUD button that opens it once the backpack is unlocked. The
// one button stands in the HUD while the picker is closed, and in front of the picker's shade while it
// is open, so that it can close it again.
#pragma once

#include "engine/widgets/PushButton.h"
#include "game/mechanics/BackPackMenu.h"
#include "platform/SystemInfo.h"

namespace game {

class BallPicker {
 public:
  // It opens in `layer`, which lies in front of the HUD.
  BallPicker(Scope& scope, Group& layer, Group& hudGroup, PlayState& state, const SettingsRecord& settings,
             const platform::SystemInfo& system);

  bool isOpen() const { return menu_.isOpen(); }
  void close() { menu_.close(); }

 private:
  Group& layer_;
  BackPackMenu menu_;
  Ref<Group> placeInHud_;  // the button's, while the picker is open
};

}  // namespace game
