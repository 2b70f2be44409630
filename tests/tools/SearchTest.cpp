/*
 * Checks the search against the replayed game: a plan written out by `scriptOf` must win in
 * `replays` and come back unchanged from `planOf`. Also covers mending a lost game, panning for a
 * better stance and refusing scripts.
 */
#include <gmock/gmock.h>

#include "search/Guesser.h"
#include "search/Search.h"

namespace search {
namespace {

constexpr Level firstStage{Level::Kind::stage, 1};
const Settings brief{.trials = 400, .polish = 50};

TEST(Search, FindsTheSameWinningGameOnAnyNumberOfThreads) {
  Team alone(1);
  Team three(3);
  const std::optional<Solution> solution = solve(alone, firstStage, brief);
  ASSERT_TRUE(solution);
  const std::string script = scriptOf(firstStage, *solution);
  EXPECT_TRUE(replays(script));
  EXPECT_EQ(planOf(firstStage, script), solution->plan);
  // Equal text means that the result may not depend on the number of threads or on which of them
  // finishes first.
  EXPECT_EQ(scriptOf(firstStage, solve(three, firstStage, brief).value()), script);

  ASSERT_TRUE(solution->steady);
  // A steady solution also wins with slightly different drags, so each slip is replayed, with 120
  // frames more for it to end.
  for (const Plan& slip : slipsOf(solution->plan))
    EXPECT_TRUE(replays(scriptOf(firstStage, {.plan = slip, .flight = solution->flight + 120})));
}

TEST(Search, MendsANearMissButNotAHopelessGame) {
  Team team(2);
  // Starts from the stored solution and shifts the end of its last drag by 2 at a time until the
  // game is lost. If the solution wins here, the plan ends up one step past a win.
  Plan missing = planOf(firstStage, platform::readFile(firstStage.solutionFile()).value());
  while (team.play(firstStage, {&missing, 1}).front().won) missing.throws.back().to.y -= 2;
  EXPECT_TRUE(solveNear(team, firstStage, missing, 200));

  const Plan dropped{.throws = {{.wait = 40, .from = {100, 240}, .to = {100, 220}, .frames = 20}}};
  EXPECT_FALSE(replays(scriptOf(firstStage, {.plan = dropped, .flight = 200})));
  EXPECT_FALSE(solveNear(team, firstStage, dropped, 48));
}

TEST(Search, PansForRoomWithoutThrowing) {
  harness::HeadlessGame game;
  game.stage(36);
  const std::vector<Stance> stances = stancesOf(game);
  ASSERT_EQ(stances.size(), 2u);
  // Compares the rightmost grip of each stance: the first stays below x = 250, the second must
  // reach beyond 290.
  EXPECT_LT(std::ranges::max(stances[0].grips, {}, &Vec2::x).x, 250);
  EXPECT_GT(std::ranges::max(stances[1].grips, {}, &Vec2::x).x, 290);
  EXPECT_EQ(game.status()->ballsLeft, 10);
}

TEST(Search, AcceptsOnlyScriptsThatAPersonCouldPlay) {
  for (const char* script : {
           "stage 2\ndrag 150 240 30 250 20\nexpect result cleared",   // another stage
           "stage 1\ndrag 150 240 -90 250 20\nexpect result cleared",  // outside the view
           "stage 1\nstage 2\ndrag 150 240 30 250 20\nexpect result cleared",
           "stage 1\nframes 90\nexpect result cleared",   // no throw
           "stage 1\ndrag 150 240 30 250 20\nframes 90",  // proves nothing
           "",
       }) {
    EXPECT_THROW(planOf(firstStage, script), std::invalid_argument) << script;
  }
}

}  // namespace
}  // namespace search
