// The end of everything that shows for a moment, so that nothing invisible piles up in a long visit.
#pragma once

#include "engine/display/Node.h"
#include "engine/time/Tweens.h"
#include "game/shell/config.h"

namespace game {

// Tweens the node to `target` and to alpha 0, then removes it.
inline void fadeAway(Tweens& tweens, Node& node, TweenTarget target, Duration time,
                     Ease ease = Ease::linear) {
  target.alpha = 0;
  tweens.to(node, target, time, ease, [&node] { node.remove(); });
}

}  // namespace game
