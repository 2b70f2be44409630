// The curves that a tween can follow.
#pragma once

#include <cmath>

namespace engine {

enum class Ease { linear, inExpo, outExpo, inOutExpo };

// Maps the time passed, 0 to 1, to the way covered, 0 to 1.
inline float eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::linear: break;
    case Ease::inExpo: return std::exp2(10 * (t - 1));
    case Ease::outExpo: return 1 - std::exp2(-10 * t);
    case Ease::inOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
  }
  return t;
}

}  // namespace engine
