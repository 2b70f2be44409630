#include "support/TestGame.h"

namespace test {
namespace {

constexpr std::string_view hint = "Thank you for playing. Please First this.";

// Presses a button, and waits until all that it sets moving has settled.
void follow(TestGame& game, std::string_view button) {
  game.press(button);
  game.wait(3s);
}

TEST(FirstVisit, ANewPlayerSetsUpClearsAStageFindsTheScoreAndResetsByTouchAlone) {
  TestGame game;
  game.wait(3s);
  ASSERT_TRUE(game.sees(hint));
  follow(game, "settingBtn");
  game.press("EASY");
  follow(game, "MenuButton");
  EXPECT_FALSE(game.sees(hint));

  follow(game, "PlayButton");
  follow(game, "01");
  ASSERT_EQ(game.status().value().ballsLeft, 100);
  game.drag({260, 182}, {430, 82}, 20);  // pans, to make room for the pull
  game.wait(3s);
  game.drag({218, 188}, {28, 206}, 20);
  game.wait(10s);
  const std::string best = game.readDocument("Stage01.data").value();
  ASSERT_NE(best, "0");
  follow(game, "MenuButton");

  follow(game, "Scores");
  EXPECT_TRUE(game.sees("Stage01 : " + best));
  EXPECT_TRUE(game.sees("Total score of all stage : " + best));
  follow(game, "MenuButton");

  follow(game, "settingBtn");
  game.tap({425, 300});  // the reset's checkbox
  game.wait(6s);
  EXPECT_TRUE(game.sees(hint));
  follow(game, "Scores");
  EXPECT_TRUE(game.sees("Total score of all stage : 0"));
}

}  // namespace
}  // namespace test
