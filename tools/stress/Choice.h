// Chance, as the stress tools use it.
#pragma once

#include <iterator>

#include "engine/core/Random.h"
#include "game/shell/SharedState.h"

namespace stress {

class Choice : public engine::Random {
 public:
  using Random::Random;

  bool oneIn(int count) { return between(1, count) == 1; }
  // The range must not be empty. The result refers into it, so a temporary range serves only
  // within the same full expression.
  template <class Range>
  const auto& of(const Range& range) {
    return *std::next(std::begin(range), between(0, static_cast<int>(std::size(range)) - 1));
  }
  int stage() { return oneIn(12) ? of(game::trainingStages) : between(1, game::lastMainStage); }
};

}  // namespace stress
