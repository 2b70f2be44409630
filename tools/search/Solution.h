// A winning plan as a script for playtest, which is how tests/solutions keeps it.
#pragma once

#include <string>

#include "search/Level.h"
#include "search/Plan.h"

namespace search {

struct Solution {
  Plan plan{};
  int flight = 0;       // frames from the last release to the win
  bool steady = false;  // it still wins when any one release moves by a pixel
};

// "2 throws, steady"
std::string summaryOf(const Solution& solution);
std::string scriptOf(const Level& level, const Solution& solution);

// Throws std::invalid_argument unless the script enters this level, does nothing but wait and drag inside
// the view, and ends by expecting a clear.
Plan planOf(const Level& level, const std::string& script);

// Plays the script in a new game, just as playtest would. Answers whether every line of it succeeded.
bool replays(const std::string& script);

}  // namespace search
