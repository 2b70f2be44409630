// What the parts of a game scene must agree on: whether play runs, and what the player may do.
#pragma once

#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "game/mechanics/BallKind.h"
#include "game/shell/PlayableScene.h"
#include "game/shell/config.h"

namespace game {

// Play and physics stand still for as long as anyone keeps one of these; `reset()` lets go. So closing
// one overlay never starts the game under another.
using Halt = std::shared_ptr<const PhysicsHold>;

class PlayState {
 public:
  PlayState(PhysicsWorld& physics, int balls) : ballsLeft(balls), physics_(physics) {}

  [[nodiscard]] Halt halt() {
    Halt shared = halt_.lock();
    if (!shared) halt_ = shared = std::make_shared<PhysicsHold>(physics_.hold());
    return shared;
  }

  bool isRunning() const { return halt_.expired(); }
  bool mayThrow() const { return isRunning() && throwEnabled; }
  bool resultDecided() const { return result != Outcome::none; }

  int ballsLeft;
  BallKind kind = BallKind::hammer;  // of the next throws
  Outcome result = Outcome::none;    // decided once in a visit
  bool throwEnabled = true;
  bool panEnabled = true;

 private:
  PhysicsWorld& physics_;
  std::weak_ptr<const PhysicsHold> halt_;
};

}  // namespace game
