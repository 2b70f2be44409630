// Makes up the plans worth trying: wholly new ones, and variations on one that came near.
#pragma once

#include "engine/core/Random.h"
#include "search/Stance.h"

namespace search {

class Guesser {
 public:
  Guesser(std::vector<Stance> stances, std::uint64_t seed) : stances_(std::move(stances)), random_(seed) {}

  Plan fresh(std::size_t throws);
  // One throw aimed, held or timed a little differently, most often the last.
  Plan nudged(Plan plan);
  // The same game with more throws after it, into whatever it has knocked open.
  Plan continued(Plan plan, std::size_t throws);
  // The same game without one of the throws before its last.
  Plan shortened(Plan plan);

  bool chance(float probability) { return random_.real(0, 1) < probability; }
  // A place in a list of that length, the front far likelier than the back.
  std::size_t favourite(std::size_t count);

 private:
  const Stance& stanceOf(const Plan& plan) const;
  Drag anyThrow(const Stance& stance);
  std::optional<Drag> pulling(const Stance& stance, Vec2 pull);
  Vec2 scatter(float distance);
  std::size_t anyOf(std::size_t count);

  std::vector<Stance> stances_;
  engine::Random random_;
};

// The plan with each release in turn moved by a pixel, each of four ways.
std::vector<Plan> slipsOf(const Plan& plan);

}  // namespace search
