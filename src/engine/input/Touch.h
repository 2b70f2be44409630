// What a finger tells the objects under it. All points are in the coordinates of the view.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// A touch that strays this far from where it began is a drag, not a tap.
inline constexpr float tapSlop = 10;

struct Touch {
  enum class Phase { began, moved, ended, cancelled };

  Phase phase = Phase::began;
  int finger = 0;
  Vec2 position{};
  Vec2 start{};
  bool handedOver = false;  // it begins anew for a scrolling group, which takes it from a child

  bool began() const { return phase == Phase::began; }
  bool moved() const { return phase == Phase::moved; }
  bool ended() const { return phase == Phase::ended; }
  // Ended or cancelled: the last event of this touch.
  bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }
  Vec2 drag() const { return position - start; }
};

// A touch listener's answer.
enum class Reply {
  pass,              // let the objects behind have this event
  take,              // this event stops here
  keep,              // so does the rest of this touch, wherever it goes, and it makes no tap
  keepUntilDragged,  // the same, but a scrolling group around the object takes a drag over
  keepLettingTap,    // as keep, but a touch that never drags still taps whatever lies under it
};

struct Tap {
  Vec2 position{};
  int count = 1;  // 2 for the second of a double tap
};

}  // namespace engine
