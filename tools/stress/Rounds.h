// Runs seeded rounds side by side, each in a process of its own, so that a crash or a hang ends one
// round only and is reported with the seed that brings it back.
#pragma once

#include <cstdint>
#include <functional>

namespace stress {

struct Rounds {
  std::uint64_t firstSeed = 1;
  int count = 1;
  int jobs = 1;
};

// Answers whether every round came to its end.
bool runRounds(const Rounds& rounds, const std::function<void(std::uint64_t seed)>& round);

}  // namespace stress
