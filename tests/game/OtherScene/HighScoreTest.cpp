#include "support/TestGame.h"

namespace test {
namespace {

using game::LoadModule::loadhighScore;
using testing::ElementsAre;

TEST(HighScore, OneTotalOfTheRankedStagesIsShownSharedAndSubmitted) {
  TestGame game({.build = {.siblingStoreUrl = "game page", .makerStoreUrl = "maker page"}});
  game.writeDocument("Stage07.data", "1500");
  game.writeDocument("Stage32.data", "20");
  game.writeDocument("Stage33.data", "9000");
  game.writeDocument("Stage1000000.data", "9000");
  game.enter(loadhighScore);
  EXPECT_TRUE(game.sees("Total score of all stage : 1520"));
  EXPECT_NEAR(game.find("Stage07 : 1500").box.left, 90, 0.01);
  EXPECT_NEAR(game.find("Stage07 : 1500").box.top, 150.6, 0.01);
  EXPECT_EQ(game.readDocument("Stage3000000.data"), "0");

  game.writeDocument("Stage01.data", "5");
  game.tap({455, 228});  // where the board's frame reaches under the share button
  EXPECT_THAT(game.takeCalls("share"), ElementsAre(Json{{"call", "share"},
                                                        {"service", "twitter"},
                                                        {"message", "My total score is 1520! of zandrique2"},
                                                        {"urls", Json::array({"game page", "maker page"})}}));
  game.press("Close");
  game.press("gameCenter.png");
  EXPECT_EQ(game.takeCalls("setHighScore").at(0)["value"], 1520);
}

TEST(HighScore, TheShareMessageFollowsTheLocaleNotTheInterface) {
  for (const auto& [ui, locale, message] : {std::tuple{"en", "ja", "現在のZandrique２の合計スコアは0す。"},
                                            {"ja", "fr", "My total score is 0! of zandrique2"}}) {
    TestGame game({.system = {.uiLanguage = ui, .localeLanguage = locale}});
    game.enter(loadhighScore);
    game.press("twitter.png");
    EXPECT_EQ(game.takeCalls("share").at(0)["message"], message);
  }
}

TEST(HighScore, ADragInsideTheFrameBringsTheTrainingsIntoViewAndOneFromTheFootBelowItDoesNot) {
  TestGame game;
  game.writeDocument("Stage3000000.data", "42");
  game.enter(loadhighScore);
  EXPECT_FALSE(game.sees("Training03 : 42"));
  game.drag({250, 300}, {200, 140}, 10);
  EXPECT_FALSE(game.sees("Training03 : 42"));
  game.drag({250, 230}, {200, 70}, 10);
  EXPECT_NEAR(game.find("Training03 : 42").box.left, 90, 0.01);
}

TEST(HighScore, DamagedFilesShowAsZeroAndHugeScoresStayInTheirColumns) {
  TestGame game;
  game.writeDocument("Stage01.data", "9223372036854775807");
  game.writeDocument("Stage02.data", "12 apples");
  game.writeDocument("Stage03.data", "123456789");
  game.enter(loadhighScore);
  EXPECT_TRUE(game.sees("Stage02 : 0"));
  EXPECT_LT(game.find("Stage01 : 9223372036854775807").box.right(), 195);
  EXPECT_LT(game.find("Stage03 : 123456789").box.right(), 430);
  EXPECT_LT(game.find("Total score of all stage : 9223372036854775807").box.right(), 430);
}

}  // namespace
}  // namespace test
