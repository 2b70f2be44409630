/*
 * Runs stages through the whole game and checks what they come to and how they are drawn. The
 * parameterised test leaves a stage alone for thirty seconds and compares the end with places
 * noted before the wait. The other tests enter a stage, or build a small one, and read the
 * display's sights, which run from back to front. Settings are changed before the stage is
 * entered, so that they hold for it.
 */
#include <set>

#include "StageGame.h"
#include "game/stages/layouts/layouts.h"

namespace test {
namespace {

using game::Outcome;
using testing::SizeIs;
namespace BodyName = game::BodyName;

class LeftAlone : public testing::TestWithParam<int> {};

TEST_P(LeftAlone, AStageKeepsItsStructuresItsGlassAndItsCatcher) {
  // No stage is in both sets. A stage in neither, such as 1, must still end without a result or a
  // score, but its wooden pieces may fall.
  const std::set standing{2, 3, 4, 5, 9, 12, 13, 14, 20, 21, 22, 26, 27, 33, 34, 38};
  const std::set doomed{7, 19, 31};
  StageGame game;
  game.stage(GetParam());
  ASSERT_THAT(game.bodies(BodyName::mitt), SizeIs(1));
  std::vector<std::pair<const Node*, Vec2>> built;
  // The places are noted before any time passes, because the nodes themselves move during the
  // wait.
  for (const Node* piece : game.bodies(BodyName::wood)) built.emplace_back(piece, piece->position());

  game.wait(30s);
  EXPECT_EQ(game.status()->result, doomed.contains(GetParam()) ? Outcome::lost : Outcome::none);
  EXPECT_EQ(game.score(), 0);
  if (!standing.contains(GetParam())) return;
  ASSERT_FALSE(built.empty()) << "nothing was built to stand";
  // Pieces are built with gaps between them, so they may settle, but not topple or slide away.
  for (const auto& [piece, start] : built) {
    EXPECT_LT(std::abs(piece->rotation()), 20) << testing::PrintToString(start);
    EXPECT_LT(std::abs(piece->x() - start.x), 30) << testing::PrintToString(start);
  }
}

// Range leaves out its end, so the 1 is added to take in the last main stage.
INSTANTIATE_TEST_SUITE_P(Catalogue, LeftAlone, testing::Range(1, game::lastMainStage + 1),
                         testing::PrintToStringParamName());

TEST(Catalogue, NextLeadsFromTheThirdInningOverTheHillsBackToTheStart) {
  StageGame game;
  game.stage(36);
  for (const char* next : {"Stage37", "Stage38", "Stage01"}) {
    game.wait(1s);
    game.throwIntoTheMitt();
    game.wait(1s);
    game.press("NextButton");
    game.wait(2s);
    ASSERT_TRUE(game.sees(next)) << next;
  }
}

TEST(Catalogue, TheSkyIsPlainInSimpleModeAndInMostStagesWithoutSettings) {
  struct Case {
    int stage;
    std::optional<bool> simpleMode;
    Paint sky;
  };
  StageGame game;
  for (const Case& each : {
           Case{7, false, Gradient{{20, 170, 225}, {200, 120, 0}}},
           Case{7, true, white},
           Case{7, std::nullopt, white},
           Case{11, true, grey(55)},
           Case{11, std::nullopt, Gradient{{110, 60, 15}, {30, 30, 10}}},
           Case{27, false, Gradient{{10, 50, 240}, {210, 210, 150}}},
       }) {
    game.changeSettings([&](game::SettingsRecord& settings) { settings.simpleModeFlag = each.simpleMode; });
    game.stage(each.stage);
    // The first sight is the one furthest back, which is the sky.
    EXPECT_EQ(harness::sightsOf(game.engine().display()).front().fill, each.sky) << each.stage;
    // An empty optional is not equal to false, so the logo is expected only where simple mode was
    // expressly turned off, not where the setting is absent.
    EXPECT_EQ(game.sees("logo.png"), each.stage == 7 && each.simpleMode == false) << each.stage;
  }
}

TEST(Catalogue, CoinsAndStarsLieInFrontOfWhatWasBuiltAfterThem) {
  StageGame game;
  game.play([](game::Stage& stage) {
    stage.makeCoin(300, 100);
    stage.makeStar(300, 100, {20, 20});
    stage.makeCatcher(300, 100);
  });
  std::vector<std::string> backToFront;
  for (const Sight& sight : harness::sightsOf(game.engine().display())) {
    // Fifteen pixels around the shared point keep the rest of the scene out of the list.
    if (length(sight.box.centre() - Vec2{300, 100}) < 15) backToFront.push_back(sight.image);
  }
  // The coin was made first and yet comes last, in front of the star and of the catcher's three
  // pictures.
  EXPECT_THAT(backToFront,
              testing::ElementsAre("catcher.png", "shield.png", "Ball.png", "star.png", "coin.png"));
}

TEST(Catalogue, TheStageWithoutANumberBuildsAndRuns) {
  StageGame game;
  const Ref<Node> catcher = game.play(game::unselectedStage);
  EXPECT_EQ(catcher->position(), (Vec2{560, -30}));
  EXPECT_THAT(game.bodies(BodyName::coin), SizeIs(7));
  EXPECT_THAT(game.bodies(BodyName::star), SizeIs(8));
  game.wait(2s);
  EXPECT_TRUE(game.sees("ground2.png"));
  EXPECT_EQ(game.find("batter1.png").node->scale().x, -1);
  EXPECT_EQ(game.find("mountainBack.png").fill, Paint(255, 110, 0));
  const Node& pitcher = *game.find("Pitcher1.png").node;
  EXPECT_EQ(pitcher.position(), (Vec2{40, 30}));
  EXPECT_EQ(pitcher.scale().x, -1);
  EXPECT_EQ(pitcher.rotation(), -10);
}

}  // namespace
}  // namespace test
