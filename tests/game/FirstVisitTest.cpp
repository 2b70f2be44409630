// A new player's way through the whole game, by touches alone.
#include "support/TestGame.h"

namespace test {
namespace {

namespace SceneName = game::SceneName;

constexpr std::string_view hint = "Thank you for playing. Please First this.";
constexpr Vec2 resetBox{425, 300};

// The two seconds let scene changes and slides finish, since the next press looks for its label at
// once.
void pressAndLook(TestGame& game, std::string_view label) {
  game.press(label);
  game.wait(2s);
}

TEST(FirstVisit, FromTheHintThroughAStageAndTheScoreBoardToTheResetAndTheHintAgain) {
  TestGame game;
  game.wait(3s);
  ASSERT_TRUE(game.sees(hint));

  pressAndLook(game, "setting.png");
  pressAndLook(game, "EASY");
  pressAndLook(game, "MenuButton");
  ASSERT_EQ(game.scene(), SceneName::mainMenu);
  // The first visit stored a settings record, so this second one counts as no first run.
  EXPECT_FALSE(game.sees(hint));

  pressAndLook(game, "playbtn.png");
  pressAndLook(game, "01");
  ASSERT_TRUE(game.sees("Stage01"));
  game.drag({150, 240}, {30, 250}, 10);
  game.wait(8s);
  EXPECT_TRUE(game.sees("YOU WIN"));
  EXPECT_TRUE(game.sees("Score : 5,099"));  // the strike, and 99 spare balls at EASY's 1 each

  pressAndLook(game, "MenuButton");
  pressAndLook(game, "Scores");
  // The board prints plain digits, 5000 + 99 = 5099, where the stage wrote 5,099.
  EXPECT_TRUE(game.sees("Stage01 : 5099"));
  EXPECT_TRUE(game.sees("Total score of all stage : 5099"));

  pressAndLook(game, "backMenuM.png");
  pressAndLook(game, "setting.png");
  game.tap(resetBox);
  EXPECT_TRUE(game.sees("initialize..."));
  game.wait(6s);
  ASSERT_EQ(game.scene(), SceneName::mainMenu);
  // The reset makes the next visit to the menu a first run again, which brings back the hint.
  EXPECT_TRUE(game.sees(hint));
  // EASY was chosen above, so HARD shows that the record was written anew.
  EXPECT_EQ(game.storedSettings().difficulty, "HARD");

  pressAndLook(game, "Scores");
  EXPECT_TRUE(game.sees("Stage01 : 0"));
}

}  // namespace
}  // namespace test
