// The player's one action: touch the pitcher, drag back and let go.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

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

  struct Events {
    Action ballUsed{};  // after `ballsLeft` has gone down
    // While it answers true, the circle's touches go on to what lies behind it.
    std::function<bool()> standsAside{};
  };

  // Listens on the pitcher's circle.
  Throw(Scope& scope, Group& hudGroup, PlayState& state, Pitcher& pitcher, Balls& balls, const Rules& rules,
        Events events);
  Throw(const Throw&) = delete;
  Throw& operator=(const Throw&) = delete;

  // Ends the aim without a throw, and gives up the touch focus.
  void dropAim();
  // The same, and stops the hammer's recall and takes "No Ammo..." off the screen.
  void interrupt();
  void cancelFollowThrough() { safeCancel(pitcherRestartTimer_); }

 private:
  // Its start tells a touch from a later one of the same finger, whose end the circle may hear after
  // the focus has gone.
  struct Aim {
    int finger;
    Vec2 start;
    bool operator==(const Aim&) const = default;
  };

  Reply throwTouch(const Touch& touch);
  bool ballInHand() const { return !thrownHammer_ || state_.kind != BallKind::hammer; }
  void putAimAway();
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
  Events events_;
  // The touches that may throw, those whose begin was accepted. The aim that the player sees, the
  // pitcher's orb and arrow with the touch focus that sends every touch to the circle, is kept apart on
  // purpose, for the two cases in which they part:
  // - Letting go before the recalled hammer is back ends the touch's aim here, but the orb, the arrow
  //   and the focus stay, so that the next touch anywhere begins a throw.
  // - Any other release that the circle hears, a throw or a refused one, puts the orb, the arrow and the
  //   focus away, while another finger that aims stays here and throws if the circle hears it let go.
  // `dropAim` ends both.
  std::vector<Aim> aims_;
  Ref<Node> thrownHammer_;
  Ref<Node> noAmmoText_;
  Handle recall_;
  Handle pitcherRestartTimer_;
  int launches_ = 0;
};

}  // namespace game
