/*
 * Starts the game as a player would and checks the first settings record, the advertising calls of
 * each platform, the repeated requests for an interstitial, and the passage from each transit
 * scene to its target. takeCalls() hands over the calls recorded so far and clears them, so each
 * expectation covers only what came since the last take.
 */
#include "support/TestGame.h"

namespace test {
namespace {

using testing::ElementsAre;

// The calls to one kind of advertising, each as "action detail".
std::vector<std::string> adCalls(const std::vector<Json>& calls, std::string_view to) {
  std::vector<std::string> words;
  for (const Json& call : calls) {
    if (call["to"] != to || call["action"] == "hide") continue;
    // The detail is the network, else the type, else the page. With none of them the word ends in
    // a blank, as in "init ".
    words.push_back(call.value("action", "") + " " +
                    call.value("network", call.value("type", call.value("page", ""))));
  }
  return words;
}

TEST(Startup, OpensOnTheTitleMenuWithTheFirstRunRecord) {
  TestGame game;
  game.wait(1s);
  EXPECT_EQ(game.scene(), "MainMenu");
  const Json record = Json::parse(*game.readDocument("setting.json"));
  EXPECT_EQ(record.size(), 16);
  EXPECT_EQ(record["seVolume"], "0.5");
  EXPECT_EQ(record["difficulty"], "HARD");
}

TEST(Startup, SetsUpEachPlatformsOwnAds) {
  const std::vector<Json> onIPhone = TestGame().takeCalls("ads");
  EXPECT_THAT(adCalls(onIPhone, "platform"), ElementsAre("init iads", "show banner"));
  EXPECT_THAT(adCalls(onIPhone, "webPopup"), ElementsAre());
  EXPECT_THAT(adCalls(onIPhone, "mediation"),
              ElementsAre("init ", "autoScale ", "addNetwork admob", "start "));

  const std::vector<Json> onAndroid = TestGame(android).takeCalls("ads");
  EXPECT_THAT(adCalls(onAndroid, "platform"), ElementsAre("init admob", "show interstitial"));
  EXPECT_THAT(adCalls(onAndroid, "webPopup"), ElementsAre("show adNend.html"));
}

TEST(Startup, AsksForTheInterstitialAgainWithoutLimitButAtMostOnceASecond) {
  TestGame game(android);
  game.takeCalls();
  for (int round = 0; round < 5; ++round) {
    // Three failures in one burst must lead to a single new request: nothing for 59 frames, then
    // one on the 60th.
    for (int burst = 0; burst < 3; ++burst) game.outside().reportAd({.isError = true, .response = "no fill"});
    game.frames(59);
    EXPECT_THAT(game.takeCalls("ads"), ElementsAre());
    game.frames(1);
    EXPECT_THAT(adCalls(game.takeCalls("ads"), "platform"), ElementsAre("show interstitial"));
  }
  // A report without an error ends the asking, so two more seconds stay silent.
  game.outside().reportAd({.response = "shown"});
  game.wait(2s);
  EXPECT_THAT(game.takeCalls("ads"), ElementsAre());
  EXPECT_THAT(game.takeConsole(), testing::HasSubstr("Message received from the ads library: no fill\n"));
}

TEST(Startup, EveryTransitSceneLeadsToItsSceneInOneTick) {
  using namespace game::LoadModule;
  TestGame game;
  // The main stage comes twice in a row, so the second round enters its transit scene from the
  // stage itself, after that transit has already run once.
  for (const auto& [transit, target] : {std::pair{loadMainStage, "MainStage"},
                                        {loadMainStage, "MainStage"},
                                        {loadEdit, "EditStage"},
                                        {loadDjMode, "DjMode"},
                                        {loadManual, "OtherScene.Manual"},
                                        {loadSetting, "OtherScene.Setting"},
                                        {loadhighScore, "OtherScene.highScore"},
                                        {loadMainMenu, "MainMenu"}}) {
    game.engine().scenes().change(transit);
    // The first frame enters the transit scene and the second its target. A slower transit would
    // fail the last check.
    game.frames(1);
    EXPECT_EQ(game.scene(), transit);
    game.frames(1);
    EXPECT_EQ(game.scene(), target);
  }
}

}  // namespace
}  // namespace test
