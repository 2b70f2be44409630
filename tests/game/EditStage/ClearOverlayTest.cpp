/*
 * Drives the overlay that opens when a ball clears the stage, from the zoom onto the catcher to
 * the return to play or the way out. The tests clear a stage, let the opening run out or break
 * into it, and then check what the overlay holds back: physics, aims, camera drags and tools. The
 * corner button resumes play.
 */
#include "support/TestEditor.h"

namespace test {
namespace {

using testing::IsEmpty;

TEST(ClearOverlay, ZoomsOntoTheCatcherAndOpensOnlyOnce) {
  TestEditor game;
  game.clearStage();
  game.wait(500ms);
  EXPECT_EQ(TestEditor::onScreen(game.catcher()), (Vec2{440, 230}));
  EXPECT_EQ(game.status()->result, game::Outcome::cleared);
  EXPECT_FALSE(game.physicsRuns());

  game.pressCorner();
  EXPECT_EQ(TestEditor::onScreen(game.catcher()), (Vec2{220, 230}));
  game.throwBall({-60, 5});
  // Putting the second ball right on the catcher forces another hit. The banner must still be
  // there just once, and the two throws take the count from 100 to 98.
  game.bodies("ball").back()->setPosition(game.catcher().position());
  game.frames(60);
  EXPECT_EQ(game.status()->ballsLeft, 98);
  EXPECT_TRUE(game.physicsRuns());
  EXPECT_EQ(game.seen("Nice Pitching!!").size(), 1);
}

TEST(ClearOverlay, AnEarlyResumeCancelsTheFadesAndTheZoom) {
  TestEditor game;
  game.clearStage();
  // Five frames are far less than the half second other tests allow for the opening, so the resume
  // comes in the middle of it.
  game.frames(5);
  game.pressCorner();
  game.wait(1s);
  EXPECT_EQ(game.world().scale().x, 1);
  EXPECT_FALSE(game.sees("backMenu.png"));
  EXPECT_FALSE(game.sees("restart.png"));
  EXPECT_EQ(game.find("next.png").alpha, 0.5f);
  // A fade that is cancelled halfway must not leave its black sheet on the screen.
  for (const Sight& sight : harness::sightsOf(game.engine().display())) EXPECT_NE(sight.fill, Paint(black));
  game.press("zoomBtn");
  EXPECT_GT(game.world().scale().x, 1);
}

// The first ball is still on its way to the pinned catcher when the finger comes down again.
void throwAndHoldUntilTheClear(TestEditor& game, Vec2 at, Vec2 moveBy) {
  game.load({{"catcherX", 200}, {"catcherY", 230}, {"catcherB", "static"}});
  game.throwBall({-60, 5});
  game.down(at);
  game.move(at + moveBy);
  // Stops at the first frame that shows the banner, within 60 at most, so the finger is still down
  // when the caller goes on.
  for (int frame = 0; frame < 60 && !game.sees("Nice Pitching!!"); ++frame) game.frames(1);
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_TRUE(game.sees("Nice Pitching!!"));
}

TEST(ClearOverlay, StopsAnAimThatWasUnderWay) {
  TestEditor game;
  const Vec2 pitcher = TestEditor::pitcher;
  throwAndHoldUntilTheClear(game, pitcher, {-20, 0});
  EXPECT_FALSE(game.sees("orb.png") || game.sees("arrow.png"));
  // The rest of the old gesture must not throw: only the clearing ball is gone, so 99 are left.
  game.move(pitcher + Vec2{-60, 30});
  game.up(pitcher + Vec2{-60, 30});
  EXPECT_EQ(game.status()->ballsLeft, 99);
}

TEST(ClearOverlay, ACameraDragUnderWayDoesNotOutlastTheClear) {
  TestEditor game;
  game.engine().input().enableMultitouch();
  throwAndHoldUntilTheClear(game, TestEditor::emptySky, {-5, 0});
  // The first finger still holds the sky, so a second one has to press the corner button.
  game.down({20, 20}, 1);
  game.up({20, 20}, 1);
  game.frames(2);
  ASSERT_TRUE(game.physicsRuns());
  const Vec2 resumed = game.world().position();
  game.move({440, 160});  // on nothing, now that the camera is close
  EXPECT_EQ(game.world().position(), resumed);
}

TEST(ClearOverlay, HoldsBackTouchesFromTheWorldAndTheTools) {
  TestEditor game;
  game.clearStage();
  game.wait(500ms);
  // Drops the sounds made so far, so the check below hears only the touches that follow.
  game.takeCalls();
  for (const char* tool :
       {"backpack.png", "bgColorBtn", "pitcherMoveBtn", "zoomBtn", "panBtn", "lockOff.png"})
    game.press(tool);
  game.tap(TestEditor::onScreen(game.catcher()));
  game.drag({170, 280}, {150, 290}, 2);  // on the pitcher's circle
  EXPECT_FALSE(game.cameraPans());
  EXPECT_THAT(game.takeSounds(), IsEmpty());
  EXPECT_EQ(game.status()->ballsLeft, 99);
  EXPECT_FALSE(game.physicsRuns());
}

TEST(ClearOverlay, SlidingOffMenuOrRestartKeepsTheLock) {
  TestEditor game;
  game.press("lockOff.png");
  game.clearStage();
  game.wait(500ms);
  for (const char* button : {"backMenu.png", "restart.png"})
    game.drag(game.find(button).box.centre(), {20, 300}, 2);
  game.pressCorner();
  EXPECT_EQ(game.save()["LockFlag"], true);
}

TEST(ClearOverlay, LeadsToTheMenuTheSameSlotOrTheNext) {
  const std::vector<std::pair<const char*, const char*>> ways{
      {"backMenu.png", "playbtn.png"}, {"restart.png", "Edit20"}, {"next.png", "Edit21"}};
  for (const auto& [button, sight] : ways) {
    TestEditor game;
    game.clearStage();
    game.press(button);
    game.wait(3s);
    EXPECT_TRUE(game.sees(sight)) << button;
    EXPECT_FALSE(game.sees("Nice Pitching!!"));
  }
}

TEST(ClearOverlay, AQuickClearLetsTheBandsSlideInEndWithTheBanner) {
  TestEditor game;
  game.clearStage();
  // An ASSERT, because the rest proves nothing unless the clear comes before the band has arrived.
  ASSERT_LT(game.find("bricks.png").box.centre().y, 20) << "the band is still on its way in";
  game.takeCalls();
  game.wait(2s);
  const std::vector<Json> ads = game.takeCalls("ads");
  ASSERT_EQ(ads.size(), 1);
  EXPECT_EQ(ads[0]["action"], "show");
  EXPECT_EQ(ads[0]["type"], "banner");
  EXPECT_FALSE(game.sees("bricks.png")) << "yet the band has gone up";
}

}  // namespace
}  // namespace test
