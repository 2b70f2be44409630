// The player's one action: touch the pitcher, drag back and let go.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Scope.h"
#include "game/mechanics/Balls.h"
#include "game/mechanics/Pitcher.h"
#include "game/mechanics/PlayState.h"

namespace game {

class Throw {
 public:
  struct Rules {
    float forcePerPixel = 1;
    int followThroughFrame = 1;
    std::string_view noAmmoFont = systemBoldFont;
    bool recallsHammer = false;  // there is one hammer, and the next touch must fetch it back
    bool pansWhileAiming = false;
  };

  // Listens on the pitcher's circle. `ballUsed` is told after `ballsLeft` has gone down.
  Throw(Scope& scope, Group& hudGroup, PlayState& state, Pitcher& pitcher, Balls& balls, const Rules& rules,
        Action ballUsed);
  Throw(const Throw&) = delete;
  Throw& operator=(const Throw&) = delete;

  Reply throwTouch(const Touch& touch);

  // Ends the aim without a throw, and gives up the touch focus.
  void dropAim();
  // The same, and stops the hammer's recall and takes "No Ammo..." off the screen.
  void interrupt();
  void cancelFollowThrough() { safeCancel(pitcherRestartTimer_); }

 private:
  bool ballInHand() const { return !thrownHammer_ || state_.kind != BallKind::hammer; }
  void begin(const Touch& touch);
  void release(const Touch& touch);
  void useBall();
  void launch(const Touch& touch);
  void recallHammer();
  void showNoAmmo();

  Scope& scope_;
  Group& hudGroup_;
  PlayState& state_;
  Pitcher& pitcher_;
  Balls& balls_;
  Rules rules_;
  Action ballUsed_;
  std::optional<int> aimingFinger_;  // only a touch whose begin was accepted may throw
  Ref<Node> thrownHammer_;
  Ref<Node> noAmmoText_;
  Handle recall_;
  Handle pitcherRestartTimer_;
  int launches_ = 0;
};

}  // namespace game
