// The mechanisms that the play scene and the editor share, as the editor uses them.
#include "support/TestEditor.h"

namespace test {
namespace {

// The clear stops physics at once, and the grenade's fuse burns on under the overlay. Its blast is
// long over when play goes on.
TEST(EditorBlast, AGrenadeThatClearsTheEditorPushesNothingWhenPlayGoesOn) {
  TestEditor game;
  game.pick(game::BallKind::grenadeBall);
  game.load({{"catcherX", 200}, {"catcherY", 230}, {"catcherB", "dynamic"}});
  game.throwBall({-60, 5});
  for (int frame = 0; frame < 60 && !game.sees("Nice Pitching!!"); ++frame) game.frames(1);
  ASSERT_TRUE(game.sees("Nice Pitching!!"));
  game.wait(1s);
  ASSERT_THAT(game.takeSounds(), testing::Contains("EXP.wav"));

  const float x = game.catcher().x();
  game.pressCorner();
  EXPECT_TRUE(game.physicsRuns());
  EXPECT_NEAR(game.catcher().x(), x, 5);
}

TEST(EditorThrow, AReleaseOnThePitcherFreesTheCameraEvenWhilePaused) {
  TestEditor game;
  game.pressCorner();
  ASSERT_FALSE(game.cameraPans());
  game.tap(TestEditor::pitcher + Vec2{40, 17});  // on his circle, beside the panel's buttons
  EXPECT_EQ(game.status()->ballsLeft, 100);
  EXPECT_EQ(game.scene(), "EditStage");
  EXPECT_TRUE(game.cameraPans());
}

}  // namespace
}  // namespace test
