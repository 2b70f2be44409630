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
  game.frames(60);
  EXPECT_EQ(game.status()->ballsLeft, 98);
  EXPECT_TRUE(game.physicsRuns());
  EXPECT_EQ(game.seen("Nice Pitching!!").size(), 1);
}

TEST(ClearOverlay, AnEarlyResumeCancelsTheFadesAndTheZoom) {
  TestEditor game;
  game.clearStage();
  game.frames(5);
  game.pressCorner();
  game.wait(1s);
  EXPECT_EQ(game.world().scale().x, 1);
  EXPECT_FALSE(game.sees("backMenu.png"));
  EXPECT_FALSE(game.sees("restart.png"));
  EXPECT_EQ(game.find("next.png").alpha, 0.5f);
  for (const Sight& sight : harness::sightsOf(game.engine().display())) EXPECT_NE(sight.fill, Paint(black));
  game.press("zoomBtn");
  EXPECT_GT(game.world().scale().x, 1);
}

TEST(ClearOverlay, HoldsBackTouchesFromTheWorldAndTheTools) {
  TestEditor game;
  game.clearStage();
  game.wait(500ms);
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

TEST(ClearOverlay, AQuickClearKeepsTheBannerAway) {
  TestEditor game;
  game.clearStage();
  game.takeCalls();
  game.wait(2s);
  EXPECT_THAT(game.takeCalls("ads"), IsEmpty());
}

}  // namespace
}  // namespace test
