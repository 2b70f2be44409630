// An explosion: fire and smoke for the eye, and eight invisible circles that shove the bodies nearby.
#pragma once

#include <optional>
#include <vector>

#include "engine/particles/Emitter.h"
#include "engine/scene/Scope.h"
#include "game/shell/config.h"

namespace game {

class Blast {
 public:
  struct Rules {
    Material material{};
    float innerBodyRadius = 20;
    float outerBodyRadius = 30;
  };

  // Parks the circles in the world, switched off.
  Blast(Scope& scope, Group& worldGroup, const Rules& rules);
  Blast(const Blast&) = delete;
  Blast& operator=(const Blast&) = delete;

  // Later explosions use eight new circles. The old ones stay where they are.
  void parkNewCircles();
  // The circles fire at the next update. Of two explosions before that, they serve the later.
  // The inner four start `reach` from the point on both axes.
  void blowUp(Vec2 at, float reach = 5);
  // Once a frame. A firing lasts 100 ms on the game's clock, which runs on while physics is paused: a
  // blast that goes off during a pause is over before play goes on.
  void update();

 private:
  struct Explosion {
    Vec2 at;
    float reach;
  };

  void fire(const Explosion& explosion);

  Scope& scope_;
  Group& worldGroup_;
  Rules rules_;
  Emitter emitter_;
  std::vector<Ref<Node>> circles_;
  std::optional<Explosion> pending_;
};

}  // namespace game
