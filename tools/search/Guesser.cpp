/*
 * Makes up plans from one seeded random generator, so the same seed and the same order of calls
 * give the same plans. New drags come from pulling, which picks a grip that leaves the pull room
 * inside reach. fresh makes a first throw and leaves the others to continued, while nudged and
 * shortened alter a plan that came from elsewhere. The plans passed in must hold at least one
 * throw.
 */
#include "search/Guesser.h"

#include <algorithm>

namespace search {
namespace {

constexpr int aimingFrames = 20;
constexpr int recallingFrames = 40;  // the hammer takes 30 to come back
constexpr int shortestWait = 10;
constexpr int longestFirstWait = 240;  // for a moving part to come round
constexpr int shortestFlight = 60;
constexpr int longestFlight = 240;
constexpr float weakestPull = 30;
constexpr float hardestPull = 340;

}  // namespace

Plan Guesser::fresh(std::size_t throws) {
  const Stance& stance = stances_[anyOf(stances_.size())];
  Drag first = anyThrow(stance);
  // stance.wait is the least the first throw needs; one plan in four adds up to 240 frames to it.
  first.wait = stance.wait + (chance(0.25f) ? random_.between(0, longestFirstWait) : 0);
  first.frames = aimingFrames;
  return continued({.pan = stance.pan, .throws = {first}}, throws);
}

Plan Guesser::continued(Plan plan, std::size_t throws) {
  const Stance& stance = stanceOf(plan);
  while (plan.throws.size() < throws) {
    // Hitting the same spot again is how a wall comes down.
    const auto again = chance(0.5f) ? pulling(stance, plan.throws.back().pull() + scatter(25)) : std::nullopt;
    // The repeated pull can lack room once scattered, and then a wholly new throw takes its place.
    Drag next = again ? *again : anyThrow(stance);
    next.wait = random_.between(shortestFlight, longestFlight);
    next.frames = recallingFrames;
    plan.throws.push_back(next);
  }
  return plan;
}

Plan Guesser::nudged(Plan plan) {
  // With two throws the last is picked nine times in ten: 0.8 directly, plus half of the remaining
  // 0.2.
  Drag& drag = chance(0.8f) ? plan.throws.back() : plan.throws[anyOf(plan.throws.size())];
  const Stance& stance = stanceOf(plan);
  const Vec2 pull = drag.pull() + scatter(chance(0.5f) ? 4 : 20);
  // Changes either the timing, the release from the same grip, or the grip as well. If the pull
  // fits no grip, the plan comes back unchanged.
  if (chance(0.15f)) {
    // The first throw must not start before its stance is ready; a later one may follow after as
    // few as 10 frames.
    const int least = &drag == &plan.throws.front() ? stance.wait : shortestWait;
    drag.wait = std::max(least, drag.wait + random_.between(-30, 30));
  } else if (chance(0.75f) && reach.contains(drag.from + pull)) {
    drag.to = drag.from + pull;
  } else if (const std::optional<Drag> regripped = pulling(stance, pull)) {
    // The force acts where the finger lets go, so another grip gives another spin.
    drag.from = regripped->from;
    drag.to = regripped->to;
  }
  return plan;
}

// Needs at least two throws. Of three it drops the first or second, so the last is kept. If the
// first goes, its successor takes over the opening wait and aiming time, since its own were meant
// for following another throw.
Plan Guesser::shortened(Plan plan) {
  const Drag first = plan.throws.front();
  plan.throws.erase(plan.throws.begin() + static_cast<std::ptrdiff_t>(anyOf(plan.throws.size() - 1)));
  plan.throws.front().wait = first.wait;
  plan.throws.front().frames = first.frames;
  return plan;
}

// Draws a length first and then a place within it. With even draws and a count of 4, place 0 comes
// up about 52 times in 100 and place 3 about 6. The count must not be 0.
std::size_t Guesser::favourite(std::size_t count) { return anyOf(anyOf(count) + 1); }

// Relies on the order of the stances: the one without a pan first, the one with a pan last.
const Stance& Guesser::stanceOf(const Plan& plan) const {
  return plan.pan ? stances_.back() : stances_.front();
}

// Mostly forward and upward, since that is where the catcher mostly is.
Drag Guesser::anyThrow(const Stance& stance) {
  for (;;) {
    const float elevation =
        engine::toRadians(chance(0.85f) ? random_.real(-20, 85) : random_.real(-180, 180));
    // The pull runs opposite to the throw, and y grows downward: an elevation of 0 pulls straight
    // left, and 90 degrees straight down.
    const Vec2 pull =
        Vec2{-std::cos(elevation), std::sin(elevation)} * random_.real(weakestPull, hardestPull);
    if (const std::optional<Drag> drag = pulling(stance, rounded(pull))) return *drag;
  }
}

// Drops the grips from which the pull would end outside reach: from x = 100, a pull of -120 ends
// at -20 and is out. The wait and frames stay 0 for the caller to set.
std::optional<Drag> Guesser::pulling(const Stance& stance, Vec2 pull) {
  std::vector<Vec2> grips = stance.grips;
  std::erase_if(grips, [&](Vec2 grip) { return !reach.contains(grip + pull); });
  if (grips.empty()) return std::nullopt;
  const Vec2 grip = grips[anyOf(grips.size())];
  return Drag{.from = grip, .to = grip + pull};
}

Vec2 Guesser::scatter(float distance) {
  return engine::rounded({random_.real(-distance, distance), random_.real(-distance, distance)});
}

std::size_t Guesser::anyOf(std::size_t count) {
  return static_cast<std::size_t>(random_.between(0, static_cast<int>(count) - 1));
}

// Gives four plans per throw, so two throws give eight. A slip may leave reach by a pixel, which
// its margin of two still keeps inside the view.
std::vector<Plan> slipsOf(const Plan& plan) {
  std::vector<Plan> slips;
  for (std::size_t i = 0; i < plan.throws.size(); ++i) {
    for (const Vec2 slip : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
      Drag& drag = slips.emplace_back(plan).throws[i];
      drag.to = drag.to + slip;
    }
  }
  return slips;
}

}  // namespace search
