// What the parts of a game scene must agree on: whether play runs, and what the player may do.
#pragma once

#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "game/mechanics/BallKind.h"
#include "game/shell/PlayableScene.h"
#include "game/shell/config.h"

namespace game {

// Held for as long as play or the world stands still; `reset()` lets go. So closing one overlay never
// starts the game under another.
using Halt = std::shared_ptr<const PhysicsHold>;

// The one way to stop a game scene: nothing else holds its physics. An overlay that stops play (the
// pause panel, the picker, the result) keeps a `halt()`; one that only stills the world while play's
// other steps go on (the strike of the mitt, the unlock popup) keeps a `freeze()`. No throw begins
// under either.
class PlayState {
 public:
  PlayState(PhysicsWorld& physics, int balls) : ballsLeft(balls), physics_(physics) {}

  [[nodiscard]] Halt halt() { return share(halt_); }
  [[nodiscard]] Halt freeze() { return share(freeze_); }

  bool isRunning() const { return halt_.expired(); }
  bool mayThrow() const { return isRunning() && freeze_.expired() && throwEnabled; }
  bool resultDecided() const { return result != Outcome::none; }

  int ballsLeft;
  BallKind kind = BallKind::hammer;  // of the next throws
  Outcome result = Outcome::none;    // decided once in a visit
  bool throwEnabled = true;
  bool panEnabled = true;
  // The play scene's: a zoom button's press sets it, and while it holds a double tap does nothing.
  bool panZoomFlag = false;

 private:
  Halt share(std::weak_ptr<const PhysicsHold>& held) {
    Halt shared = held.lock();
    if (!shared) held = shared = std::make_shared<PhysicsHold>(physics_.hold());
    return shared;
  }

  PhysicsWorld& physics_;
  std::weak_ptr<const PhysicsHold> halt_;
  std::weak_ptr<const PhysicsHold> freeze_;
};

}  // namespace game
