/*
 * Lets the menu's demo play without touches and checks the pitcher's rhythm, the batter's swing
 * and the number of balls left over.
 */
#include "support/TestGame.h"

namespace test {
namespace {

using testing::Contains;
using testing::SizeIs;

TEST(AttractDemo, ThePitcherWindsUpAndThrowsAtASteadyPace) {
  TestGame game;
  for (std::size_t thrown = 0; thrown < 2; ++thrown) {
    game.wait(2100ms);
    EXPECT_TRUE(game.sees("Pitcher1.png"));
    // Stops one frame short of the throw, so the change of picture, the sound and the new ball are
    // pinned to the next frame.
    game.frames(framesIn(1100ms) - 1);
    EXPECT_TRUE(game.sees("Pitcher2.png"));
    game.takeCalls();
    game.frames(1);
    EXPECT_TRUE(game.sees("Pitcher3.png"));
    EXPECT_THAT(game.takeSounds(), Contains("throw.wav"));
    ASSERT_THAT(game.bodies("ball"), SizeIs(thrown + 1));
    EXPECT_LT(length(game.bodies("ball").back()->position() - Vec2{60, 138}), 30);
  }
}

TEST(AttractDemo, TheBatterSwingsAtTheBallAndTheCatcherKeepsHisPlace) {
  TestGame game;
  game.changeSettings([](game::SettingsRecord& settings) { settings.catcherUniform = "ROBOT"; });
  game.enter(game::LoadModule::loadMainMenu);
  // The limit makes a batter who never swings a failure instead of an endless loop.
  for (long frame = 0; frame < framesIn(20s) && !game.sees("batter2.png"); ++frame) game.frames(1);
  EXPECT_EQ(game.takeSounds().back(), "hulk.wav");
  game.wait(200ms);
  EXPECT_TRUE(game.sees("batter1.png"));
  EXPECT_NEAR(game.find("ROBOcatcher.png").box.centre().y, 260, 5);
}

TEST(AttractDemo, BallsThatFallAwayDoNotPileUp) {
  TestGame game;
  game.wait(3min);
  const auto thrown = std::ranges::count(game.takeSounds(), "throw.wav");
  // A throw takes 2100 + 1100 = 3200 ms, and 180000 / 3200 = 56.25, so 56 are complete.
  EXPECT_EQ(thrown, 56);
  EXPECT_LT(game.bodies("ball").size(), 10);
}

}  // namespace
}  // namespace test
