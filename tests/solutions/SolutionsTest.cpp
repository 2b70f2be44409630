// Every level can be won. `solve` finds again the games that a change has broken: see tools/README.md.
#include <gtest/gtest.h>

#include <iostream>

#include "search/Search.h"

namespace search {

void PrintTo(const Level& level, std::ostream* out) { *out << level.name(); }

namespace {

constexpr int nearbyGames = 400;

class Winnable : public testing::TestWithParam<Level> {};

TEST_P(Winnable, ByItsSolution) {
  const Level& level = GetParam();
  const std::optional<std::string> script = platform::readFile(level.solutionFile());
  ASSERT_TRUE(script) << "It has no solution. Run: build/release/solve " << level.name();
  const Plan plan = planOf(level, *script);  // throws if it does anything but wait and drag in the view
  if (replays(*script)) return;

  // Another processor may round differently, and a game of many bounces does not forgive that.
  std::cout << level.name() << ".play misses on this machine. Trying " << nearbyGames << " nearby games.\n";
  Team team(2);
  const std::optional<Solution> nearby = solveNear(team, level, plan, nearbyGames);
  ASSERT_TRUE(nearby) << "None of them wins. Run: build/release/solve " << level.name();
  EXPECT_TRUE(replays(scriptOf(level, *nearby)));
}

INSTANTIATE_TEST_SUITE_P(Stages, Winnable, testing::ValuesIn(allOf(Level::Kind::stage)),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Slots, Winnable, testing::ValuesIn(allOf(Level::Kind::slot)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace search
