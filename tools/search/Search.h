// Looks for a winning game by climbing on the hammer's nearest approach to its target. It begins with
// single throws and allows more only as those fail. The same settings always find the same game.
#pragma once

#include <functional>

#include "search/Solution.h"
#include "search/Team.h"

namespace search {

struct Progress {
  int trials = 0;
  float nearest = 0;
  const std::optional<Solution>& best;
};

struct Settings {
  int trials = 20'000;  // it gives up after about this many
  int polish = 800;     // trials after the first win, in search of a shorter or steadier one
  std::uint64_t seed = 1;
  std::function<void(const Progress&)> onProgress = [](const Progress&) {};
};

// `hint` is a plan that once won, if there is one.
std::optional<Solution> solve(Team& team, const Level& level, const Settings& settings,
                              const std::optional<Plan>& hint = std::nullopt);

// Tries only variations on the plan, with no more throws than it has, and takes the first that wins.
std::optional<Solution> solveNear(Team& team, const Level& level, const Plan& plan, int trials);

}  // namespace search
