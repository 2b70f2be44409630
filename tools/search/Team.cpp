/*
 * Each player, on its own thread, takes the next index from a shared counter and writes only that
 * result, so no lock is needed and the plans' order is kept.
 */
#include "search/Team.h"

#include <atomic>
#include <future>

namespace search {

std::vector<Trial> Team::play(const Level& level, std::span<const Plan> plans) {
  std::vector<Trial> trials(plans.size());
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> shifts;
  for (Player& player : players_) {
    shifts.push_back(std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < plans.size(); i = next++) trials[i] = player.play(level, plans[i]);
    }));
  }
  // get rethrows what a player threw.
  for (std::future<void>& shift : shifts) shift.get();
  return trials;
}

}  // namespace search
