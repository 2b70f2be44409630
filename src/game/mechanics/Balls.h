// The projectiles in the world: their launch, their contacts and the grenade fuse.
#pragma once

#include <functional>

#include "engine/scene/Scope.h"
#include "game/mechanics/BallKind.h"
#include "game/mechanics/Blast.h"
#include "game/mechanics/LaserTrail.h"
#include "game/mechanics/PlayState.h"

namespace game {

struct Launch {
  Vec2 from{};
  Vec2 force{};
  Vec2 pushedAt{};  // a point of the world; off the ball's centre, the push also spins it
};

class Balls {
 public:
  // The scene's own rule for a projectile that has touched `other`.
  using ContactRule = std::function<void(const Node& other)>;

  Balls(Scope& scope, Group& worldGroup, const PlayState& state, Blast& blast, LaserTrail& laserTrail,
        BallTable table, ContactRule contactRule);
  Balls(const Balls&) = delete;
  Balls& operator=(const Balls&) = delete;

  // Launches the selected kind, and answers with its first pellet.
  Node& launch(const Launch& launch);
  // Puts out the fuse, if it burns.
  void defuse() { safeCancel(grenadeTimer_); }

 private:
  Node& addPellet(const BallDef& def, Color tint, const Launch& launch, Scatter scatter);
  void ballCollision(Node& ball, const Node& other);

  Scope& scope_;
  Group& worldGroup_;
  const PlayState& state_;
  Blast& blast_;
  LaserTrail& laserTrail_;
  BallTable table_;
  ContactRule contactRule_;
  Handle grenadeTimer_;
};

}  // namespace game
