/*
 * Opens the high score screen over score files written beforehand and checks the lines, the total,
 * and what is shared and submitted. The total is formed on entry from stages 1 to 32, so files
 * have to be written before enter to count. Sharing and the leaderboard both use that same figure.
 * Calls are taken off the record before an action, so that the exact lists that follow hold just
 * what it caused.
 */
#include "support/TestGame.h"

namespace test {
namespace {

using game::LoadModule::loadhighScore;
using testing::ElementsAre;

// The click that comes before the button's own calls in both expected lists.
const Json click{{"call", "sound"}, {"file", "click.wav"}};

TEST(HighScore, OneTotalOfTheRankedStagesIsShownSharedAndSubmitted) {
  TestGame game({.build = {.siblingStoreUrl = "game page", .makerStoreUrl = "maker page"}});
  // The total is 1500 + 20 = 1520. Stage 33 and the training 1000000 hold 9000 each, so counting
  // either by mistake would show plainly.
  game.writeDocument("Stage07.data", "1500");
  game.writeDocument("Stage32.data", "20");
  game.writeDocument("Stage33.data", "9000");
  game.writeDocument("Stage1000000.data", "9000");
  game.enter(loadhighScore);
  EXPECT_TRUE(game.sees("Total score of all stage : 1520"));
  EXPECT_NEAR(game.find("Stage07 : 1500").box.left, 90, 0.01);
  EXPECT_NEAR(game.find("Stage07 : 1500").box.top, 150.6, 0.01);
  // This file was not written above: entering the screen creates a missing score file with 0.
  EXPECT_EQ(game.readDocument("Stage3000000.data"), "0");

  // Written after the screen was entered, so these 5 points must not appear in the shared or
  // submitted total.
  game.writeDocument("Stage01.data", "5");
  game.takeCalls();
  game.tap({455, 228});  // where the board's frame reaches under the share button
  EXPECT_THAT(game.takeCalls(), ElementsAre(click, Json{{"call", "share"},
                                                        {"service", "twitter"},
                                                        {"message", "My total score is 1520! of zandrique2"},
                                                        {"urls", Json::array({"game page", "maker page"})}}));
  game.press("Close");
  game.takeCalls();
  game.press("gameCenter.png");
  // The order counts: the provider is set up first, then the score is sent, and then the board
  // opens.
  EXPECT_THAT(game.takeCalls(),
              ElementsAre(click, Json{{"call", "initLeaderboard"}, {"provider", "gamecenter"}},
                          Json{{"call", "setHighScore"}, {"category", "HighScore"}, {"value", 1520}},
                          Json{{"call", "showLeaderboards"}, {"timeScope", "Today"}}));
}

// The stages' lines stand on the upper grey box of the board, the trainings' on the lower one.
TEST(HighScore, EveryScoreLineStandsOnOneOfTheBoardsBoxes) {
  TestGame game;
  game.enter(loadhighScore);
  const std::vector<Sight> sights = harness::sightsOf(game.engine().display());
  std::vector<Box> boxes;
  int lines = 0;
  for (const Sight& sight : sights) {
    // The boxes are known by their fill alone. They are gathered during the same walk, so a line
    // passes only if its box came earlier in the list.
    if (sight.fill == Paint(grey(155, 110))) boxes.push_back(sight.box);
    // The separator is required too, so that a heading starting with the same word is not counted
    // as a score line.
    const bool isScoreLine = (sight.text.starts_with("Stage") || sight.text.starts_with("Training")) &&
                             sight.text.find(" : ") != std::string::npos;
    if (!isScoreLine) continue;
    ++lines;
    EXPECT_TRUE(std::ranges::any_of(boxes, [&](const Box& box) {
      return box.left <= sight.box.left && box.top <= sight.box.top && sight.box.right() <= box.right() &&
             sight.box.bottom() <= box.bottom();
    })) << sight.text;
  }
  // The exact counts keep the test from passing on an empty screen, where the loop would have
  // checked nothing.
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_EQ(lines, 32 + 3);
}

TEST(HighScore, TheShareMessageFollowsTheLocaleNotTheInterface) {
  // Interface and locale disagree in both cases: a Japanese locale gives the Japanese text under
  // an English interface, and a French locale gives the English text under a Japanese one.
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
  // Both drags go 160 up and 50 left, so the starting height, 300 against 230, is what makes the
  // difference. The left edge is still 90 afterwards: the sideways part moves nothing.
  game.drag({250, 300}, {200, 140}, 10);
  EXPECT_FALSE(game.sees("Training03 : 42"));
  game.drag({250, 230}, {200, 70}, 10);
  EXPECT_NEAR(game.find("Training03 : 42").box.left, 90, 0.01);
}

TEST(HighScore, DamagedFilesShowAsZeroAndHugeScoresStayInTheirColumns) {
  TestGame game;
  // This is the largest signed 64-bit number. Adding the 123456789 of stage 3 must leave the total
  // at that limit instead of wrapping round to a negative one.
  game.writeDocument("Stage01.data", "9223372036854775807");
  // A number followed by other text counts as damaged as a whole and gives 0, not 12.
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
