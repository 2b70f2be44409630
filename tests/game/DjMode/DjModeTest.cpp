/*
 * Plays the DJ mode through simulated touches and checks which sound files come out. The fixture
 * enters the mode, waits half a second and discards the calls recorded until then, so a test reads
 * only the sounds its own touches cause.
 */
#include <set>

#include "support/TestGame.h"

namespace test {
namespace {

using testing::ElementsAre;

class DjModeTest : public testing::Test {
 protected:
  DjModeTest() {
    game.enter(game::LoadModule::loadDjMode);
    game.wait(500ms);
    game.takeCalls();
  }

  TestGame game;
};

TEST_F(DjModeTest, APadSoundsOnThePressEveryMoveAndTheRelease) {
  // One press, three moves and one release make the five sounds.
  game.drag({400, 230}, {430, 230}, 3);
  EXPECT_EQ(game.takeSounds(), std::vector<std::string>(5, "coin.wav"));
}

TEST_F(DjModeTest, TwoFingersPlayTwoPads) {
  game.down({107, 110}, 0);
  game.down({415, 290}, 1);
  EXPECT_THAT(game.takeSounds(), ElementsAre("groaning1.wav", "lazer.wav"));
}

TEST_F(DjModeTest, TheTwentyPadsInViewPlaySixteenSoundsThatExist) {
  ASSERT_EQ(game.seen("sg.png").size(), 20u);
  for (const Sight& pad : game.seen("sg.png")) game.tap(pad.box.centre());
  const std::vector<std::string> played = game.takeSounds();
  // A tap has no moves and sounds twice, so 20 pads give 40 sounds.
  EXPECT_EQ(played.size(), 40u);
  const std::set<std::string> files(played.begin(), played.end());
  EXPECT_EQ(files.size(), 16u);
  for (const std::string& file : files) EXPECT_GT(game.engine().audio().lengthOf(file), 0ms) << file;
}

}  // namespace
}  // namespace test
