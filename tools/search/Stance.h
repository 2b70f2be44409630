// Where on the screen a throw can begin, found by looking at the level as it opens.
#pragma once

#include "harness/HeadlessGame.h"
#include "search/Plan.h"

namespace search {

struct Stance {
  std::optional<Drag> pan{};
  int wait = 0;               // frames until the camera stands still
  std::vector<Vec2> grips{};  // points at which a finger takes the pitcher's circle and nothing else
};

// The view as it opens and, if that leaves no room for the hardest throw, the view panned to the right.
// The game must just have entered a level. Throws if there is no way to throw in it.
std::vector<Stance> stancesOf(harness::HeadlessGame& game);

}  // namespace search
