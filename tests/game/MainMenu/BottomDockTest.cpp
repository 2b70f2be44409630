/*
 * Presses the icons along the bottom of the menu and compares the recorded platform calls, in
 * order, with the exact list expected. Settling first empties that record, so the calls of the
 * scene's start do not mix with those of a press. Other tests read the drawing order, the stored
 * settings and the score files, or enter scenes repeatedly to see that nothing adds up from visit
 * to visit.
 */
#include "support/TestGame.h"

namespace test {
namespace {

using testing::ElementsAre;

const Json click{{"call", "sound"}, {"file", "click.wav"}};

// Until the dock is up and the intro has had its say.
void settle(TestGame& game) {
  game.wait(3s);
  game.takeCalls();
}

TEST(BottomDock, MuteIsSilentAndIsRememberedForTheNextVisit) {
  TestGame game;
  settle(game);
  game.press("mute.png");
  // The list must match exactly, so a click sound here would fail the test.
  EXPECT_THAT(game.takeCalls(), ElementsAre(Json{{"call", "volume"}, {"value", 0}}));

  game.enter(game::LoadModule::loadMainMenu);
  settle(game);
  EXPECT_FALSE(game.sees("mute.png"));
  game.press("mutestop.png");
  EXPECT_THAT(game.takeCalls(), ElementsAre(Json{{"call", "volume"}, {"value", 0.5}}));
  EXPECT_EQ(game.storedSettings().muteFlag, false);
  // Storing the mute flag must leave the rest of the record as it was.
  EXPECT_EQ(game.storedSettings().difficulty, "HARD");
}

TEST(BottomDock, TheGlassBandLiesUnderEveryButtonAndCaption) {
  TestGame game;
  settle(game);
  // The sights come in drawing order, so a later place in the list means drawn on top.
  const std::vector<Sight> sights = harness::sightsOf(game.engine().display());
  const auto glass =
      std::ranges::find_if(sights, [](const Sight& sight) { return sight.image == "glass.png"; });
  ASSERT_NE(glass, sights.end());
  for (const char* piece :
       {"mute.png", "setting.png", "twitter.png", "facebook.png", "appstore.png", "gameCenter.png",
        "REDcatcher.png", "tarvo.png", "Quillfen.png", "mute", "Settings", "Ranking", "Quillfen"}) {
    const Sight seen = game.find(piece);
    EXPECT_GT(std::ranges::find(sights, seen.node, &Sight::node), glass) << piece;
    const Box& band = glass->box;
    EXPECT_TRUE(band.left <= seen.box.left && band.top <= seen.box.top && seen.box.right() <= band.right() &&
                seen.box.bottom() <= band.bottom())
        << piece;
  }
}

TEST(BottomDock, EachLinkOpensItsOwnPageFromItsIconAndFromItsRim) {
  // Short words stand in as addresses, so a mixed-up link shows at once in the recorded call.
  TestGame game({.build = {.makerStoreUrl = "store",
                           .twitterUrl = "twitter",
                           .facebookUrl = "facebook",
                           .zandriqueUrl = "zandrique",
                           .tarvoUrl = "tarvo",
                           .quillfenUrl = "quillfen"}});
  settle(game);
  // Where a page has two entries, the second x lies off the icon's middle, on the rim. The 155.f
  // makes the pairs' first member a float for the whole list.
  for (const auto& [x, url] : {std::pair{155.f, "twitter"},
                               {210, "facebook"},
                               {265, "store"},
                               {370, "zandrique"},
                               {387, "zandrique"},
                               {413, "tarvo"},
                               {399, "tarvo"},
                               {455, "quillfen"},
                               {439, "quillfen"}}) {
    game.tap({x, 295});
    EXPECT_THAT(game.takeCalls(), ElementsAre(click, Json{{"call", "openUrl"}, {"url", url}})) << x;
  }
}

TEST(BottomDock, RankingSubmitsTheSumOfTheRankedStagesAsItIsNow) {
  TestGame game;
  settle(game);
  // 1500 + 40 = 1540: the text that is no number adds nothing, and stages 33 and 1000000 are not
  // ranked. The files are written after the menu was built, so the sum has to be read at the
  // press.
  for (const auto& [stage, best] : {std::pair{1, "1500"}, {2, "lots"}, {32, "40"}, {33, "7"}, {1000000, "9"}})
    game.writeDocument(game::scoreFileName(stage), best);
  game.press("gameCenterBtn");
  EXPECT_THAT(game.takeCalls(),
              ElementsAre(click, Json{{"call", "initLeaderboard"}, {"provider", "gamecenter"}},
                          Json{{"call", "setHighScore"}, {"category", "HighScore"}, {"value", 1540}},
                          Json{{"call", "showLeaderboards"}, {"timeScope", "Today"}}));
  // Stage 17 had no score written above, yet after the sum its file holds a zero.
  EXPECT_EQ(game.readDocument("Stage17.data"), "0");
}

TEST(BottomDock, TheApplicationsStartSetsUpTheLeaderboardOnceAfterAnyNumberOfVisits) {
  TestGame game;
  // With the first visit this makes four menus. If each left a listener behind, the event below
  // would set up the leaderboard more than once.
  for (int visit = 0; visit < 3; ++visit) {
    game.enter(game::LoadModule::loadhighScore);
    game.enter(game::LoadModule::loadMainMenu);
  }
  game.takeCalls();
  game.engine().announce(SystemEvent::applicationStart);
  EXPECT_EQ(game.takeCalls("initLeaderboard").size(), 1);
}

}  // namespace
}  // namespace test
