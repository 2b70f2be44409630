// The NEW badge of a best score: it grows unseen, pops up and wobbles.
#pragma once

#include "engine/display/Image.h"
#include "engine/scene/Scope.h"
#include "game/shell/config.h"

namespace game {

class NewBadge {
 public:
  NewBadge(Scope& scope, Group& parent, Vec2 at);

  // Ends its dance, and takes it there at half its size.
  void shrinkTo(Vec2 at, Duration time);

 private:
  Tweens& tweens_;
  Image& newPopUp_;
  Handle npuTransition_;
};

}  // namespace game
