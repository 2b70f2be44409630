#include "Player.h"

namespace test {
namespace {

const Node& mountainLayer(const Player& player) { return *player.find("mountainFront.png").node->parent(); }

void doubleTap(Player& player) {
  player.tap(onSky);
  player.tap(onSky);
  player.wait(500ms);
}

TEST(Camera, FollowsADragWithinItsBoundsAndTheSceneryLagsBehind) {
  Player player;
  player.play(1);
  const Node& mountains = mountainLayer(player);
  player.drag(onSky, onSky + Vec2{-100, 20}, 4);
  EXPECT_EQ(player.world().position(), (Vec2{-100, 20}));
  EXPECT_THAT(mountains.position(), IsNear(Vec2{-30, 6}));

  for (int i = 0; i < 8; ++i) player.drag({450, 250}, {250, 100}, 4);
  EXPECT_EQ(player.world().position(), (Vec2{-1120, -780}));
  for (int i = 0; i < 16; ++i) player.drag({465, 100}, {600, 300}, 4);
  EXPECT_EQ(player.world().position(), (Vec2{200, 1500}));
}

TEST(Camera, StaysPutWhilePausedEvenAfterADragThatEndedUnheard) {
  Player player;
  player.play(1);
  player.down(onSky);
  player.up(onPitcher);
  player.pause();
  player.drag(onSky + Vec2{5, 5}, onSky + Vec2{50, 0}, 2);
  EXPECT_EQ(player.world().position(), Vec2{});
}

TEST(Camera, ADoubleTapTogglesTheWideViewAlsoAfterAZoomButton) {
  Player player;
  player.play(1);
  player.press("zoomBtn");
  player.wait(100ms);
  EXPECT_THAT(player.world().position(), IsNear(Vec2{-30, -30}));
  EXPECT_FLOAT_EQ(player.world().scale().x, 1.1f);

  doubleTap(player);
  EXPECT_EQ(player.world().position(), (Vec2{180, 100}));
  EXPECT_FLOAT_EQ(player.world().scale().x, 0.4f);
  EXPECT_THAT(mountainLayer(player).position(), IsNear(Vec2{54, 30}));
  EXPECT_FLOAT_EQ(mountainLayer(player).scale().x, 0.92f);

  doubleTap(player);
  EXPECT_EQ(player.world().position(), Vec2{});
  EXPECT_EQ(player.world().scale().x, 1);
}

TEST(Camera, AfterAnOpeningMoveTheFirstDoubleTapZoomsIn) {
  Player player;
  player.play(23);
  ASSERT_LT(player.world().scale().x, 1);
  doubleTap(player);
  EXPECT_EQ(player.world().scale().x, 1);
}

TEST(Camera, TheZoomButtonsStopSilentlyAtTheirLimits) {
  for (const auto& [button, limit] : {std::pair{"zoomBtn", 2.3f}, {"panBtn", 0.3f}}) {
    Player player;
    player.play(1);
    for (int step = 0; step < 15; ++step) {
      player.press(button);
      player.wait(100ms);
    }
    EXPECT_NEAR(player.world().scale().x, limit, 0.101f);
    EXPECT_THAT(player.takeSounds(), Contains("resize.wav"));
    player.press(button);
    EXPECT_THAT(player.takeSounds(), IsEmpty());
  }
}

}  // namespace
}  // namespace test
