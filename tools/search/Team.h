// Several players who share out trials. What they find does not depend on how many they are.
#pragma once

#include <deque>
#include <span>

#include "search/Player.h"

namespace search {

class Team {
 public:
  explicit Team(std::size_t size) : players_(size) {}

  std::vector<Stance> survey(const Level& level) { return players_.front().survey(level); }
  // In the order of the plans.
  std::vector<Trial> play(const Level& level, std::span<const Plan> plans);

 private:
  std::deque<Player> players_;
};

}  // namespace search
