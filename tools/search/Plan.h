// One game as a person could play it: some waiting and a few drags, all inside the view.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace search {

using engine::Vec2;

struct Drag {
  int wait = 0;  // frames before the finger comes down
  Vec2 from{};
  Vec2 to{};
  int frames = 0;

  Vec2 pull() const { return to - from; }
  friend bool operator==(const Drag&, const Drag&) = default;
};

struct Plan {
  std::optional<Drag> pan{};  // moves the camera first, to make room for a long drag
  std::vector<Drag> throws{};

  friend bool operator==(const Plan&, const Plan&) = default;
};

// Where a finger may be: the view, less a margin that nobody could hit reliably.
inline constexpr engine::Box reach{2, 2, 476, 316};

}  // namespace search
