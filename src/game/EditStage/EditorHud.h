// The strip along the top of the editor: the band behind the banner, the ball gauge, the slot's title
// and the pause button.
#pragma once

#include "engine/scene/Scope.h"
#include "engine/widgets/PushButton.h"
#include "game/EditStage/BallGauge.h"
#include "game/shell/Context.h"
#include "game/shell/EditSlot.h"

namespace game {

class EditorHud {
 public:
  EditorHud(Tweens& tweens, const Context& context, Group& hudGroup, EditSlot slot);

  BallGauge& gauge() { return gauge_; }
  // The lock and the pause each push it aside, and their steps add up.
  Node& slotTitle() { return slotTitle_; }
  PushButton& pauseButton() { return pauseButton_; }

  // For the rest of the visit.
  void withdrawAdBand();

 private:
  Tweens& tweens_;
  Node& admaskBG_;
  BallGauge gauge_;
  Node& slotTitle_;
  PushButton& pauseButton_;
  Handle ADMtransition_;
};

}  // namespace game
