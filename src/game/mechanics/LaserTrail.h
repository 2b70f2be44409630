// The glowing line behind the latest laser ball, one piece for each frame.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "engine/scene/Scope.h"
#include "game/mechanics/PlayState.h"

namespace game {

class LaserTrail {
 public:
  struct Colors {
    Color segment{};
    Color joint{};
  };
  struct Rules {
    float width = 1;
    Colors colors{};
    std::optional<Colors> outOfAmmoColors{};
    // So many of the newest pieces stand until the next laser ball. Without a number, each piece
    // fades from the frame that drew it.
    std::optional<std::size_t> standingPieces{};
  };

  LaserTrail(Tweens& tweens, Group& worldGroup, const PlayState& state, const Rules& rules)
      : tweens_(tweens), worldGroup_(worldGroup), state_(state), rules_(rules) {}

  // Starts a new trail at this ball, and lets the old one fade.
  void follow(Node& ball);
  // Once a frame. The trail grows while its ball exists and the laser is the selected kind, from the
  // frame after its throw on.
  void update();

 private:
  void removePaths();
  Group& addPiece(Vec2 from, Vec2 to);

  Tweens& tweens_;
  Group& worldGroup_;
  const PlayState& state_;
  Rules rules_;
  Ref<Node> lastLaser_;
  Vec2 lastPoint_;
  bool launchedThisFrame_ = false;  // so the first piece runs from the spawn point to its first step
  std::deque<Ref<Node>> path_;      // the standing pieces, oldest first; another may have removed one
};

}  // namespace game
