#include "Player.h"

namespace test {
namespace {

const Node& mountainLayer(const Player& player) { return *player.find("mountainFront.png").node->parent(); }

void doubleTap(Player& player, Vec2 at = onSky) {
  player.tap(at);
  player.tap(at);
  player.wait(500ms);
}

TEST(Camera, FollowsADragWithinItsBoundsAndTheSceneryLagsBehind) {
  Player player;
  player.play(1);
  const Node& mountains = mountainLayer(player);
  const Node& farMountains = *player.find("mountainBack.png").node->parent();
  std::vector<const Node*> cloudLayers;
  for (const Sight& cloud : player.seen("clouds.png")) cloudLayers.push_back(cloud.node->parent());
  player.drag(onSky, onSky + Vec2{-100, 20}, 4);
  EXPECT_EQ(player.world().position(), (Vec2{-100, 20}));
  // The nearer the scenery, the more of the drag it follows.
  EXPECT_THAT(mountains.position(), IsNear(Vec2{-30, 6}));
  EXPECT_THAT(farMountains.position(), IsNear(Vec2{-20, 4}));
  std::vector<Vec2> clouds;
  for (const Node* layer : cloudLayers) clouds.push_back(layer->position());
  EXPECT_THAT(clouds, testing::UnorderedElementsAre(IsNear(Vec2{-40, 8}), IsNear(Vec2{-20, 4})));

  for (int i = 0; i < 8; ++i) player.drag({450, 250}, {250, 100}, 4);
  EXPECT_EQ(player.world().position(), (Vec2{-1120, -780}));
  for (int i = 0; i < 16; ++i) player.drag({465, 100}, {600, 300}, 4);
  EXPECT_EQ(player.world().position(), (Vec2{200, 1500}));
}

// The drag follows the finger that began it last, so a second finger does not make the view jump back
// and forth between the two.
TEST(Camera, FollowsOneFingerAtATime) {
  Player player;
  player.play(1);
  player.down(onSky, 0);
  player.move(onSky + Vec2{-20, 0}, 0);
  const Vec2 second{300, 150};
  player.down(second, 1);
  player.move(onSky + Vec2{-60, 0}, 0);
  EXPECT_EQ(player.world().position(), (Vec2{-20, 0}));
  player.move(second + Vec2{-10, 0}, 1);
  EXPECT_EQ(player.world().position(), (Vec2{-30, 0}));
}

// A finger that lands while the pause button holds the camera may not pan, and so leaves the drag under
// way to the finger that began it, until it lets go: any touch that ends ends the drag.
TEST(Camera, AFingerThatMayNotPanLeavesTheDragGoingUntilItLetsGo) {
  struct Case {
    const char* secondFinger;
    bool liftsAgain;
    Vec2 world;
  };
  for (const auto& [secondFinger, liftsAgain, world] :
       {Case{"held down", false, {-60, 0}}, {"lifted again", true, {-20, 0}}}) {
    SCOPED_TRACE(secondFinger);
    Player player;
    player.play(1);
    player.down(onSky, 0);
    player.move(onSky + Vec2{-20, 0}, 0);
    player.down(player.find("PauseButton").box.centre(), 1);
    const Vec2 second{300, 150};
    player.down(second, 2);
    player.move(second + Vec2{-10, 0}, 2);
    if (liftsAgain) player.up(second + Vec2{-10, 0}, 2);
    player.move(onSky + Vec2{-60, 0}, 0);
    EXPECT_EQ(player.world().position(), world);
  }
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

void slideOffZoomButton(Player& player) {
  player.down(player.find("zoomBtn").box.centre());
  player.move({300, 150});
  player.up({300, 150});
  player.wait(100ms);
}

// A zoom button's press turns the double tap off, and it stays off after a touch that slid off the
// button, until the picker is opened or closed or a clear lets it go; a press that finds the scale at its
// limit leaves it on, even while the finger stays down.
TEST(Camera, AZoomButtonsPressTurnsTheDoubleTapOffUntilSomethingLetsItGo) {
  // Where the open picker leaves the world to tap on.
  constexpr Vec2 besideThePicker{250, 60};
  struct Case {
    const char* touch;
    void (*play)(Player&);
    bool backPackUnlock;
    bool doubleTapZooms;
    Vec2 tappedAt = onSky;
  };
  for (const auto& [touch, play, backPackUnlock, doubleTapZooms, tappedAt] : std::initializer_list<Case>{
           {"released on the button",
            [](Player& player) {
              player.press("zoomBtn");
              player.wait(100ms);
            },
            true, true},
           {"slid off it", slideOffZoomButton, true, false},
           {"slid off, then the picker opened",
            [](Player& player) {
              slideOffZoomButton(player);
              player.press("backPackBtn");
            },
            true, true, besideThePicker},
           {"slid off, then the picker opened and shut",
            [](Player& player) {
              slideOffZoomButton(player);
              player.press("backPackBtn");
              player.press("backPackBtn");
            },
            true, true},
           {"slid off, then a ball picked",
            [](Player& player) {
              slideOffZoomButton(player);
              player.pick(BallKind::normalBall);
            },
            true, true},
           {"slid off under the open picker, then a ball picked",
            [](Player& player) {
              player.press("backPackBtn");
              slideOffZoomButton(player);
              player.press(std::to_string(static_cast<int>(BallKind::normalBall)));
            },
            true, true},
           {"slid off, then the stage cleared",
            [](Player& player) {
              slideOffZoomButton(player);
              player.clear();
            },
            true, true},
           {"slid off, then the stage cleared with the backpack locked",
            [](Player& player) {
              slideOffZoomButton(player);
              player.clear();
            },
            false, false},
           {"held down at the limit",
            [](Player& player) {
              for (int press = 0; press < 13; ++press) {
                player.press("zoomBtn");
                player.wait(100ms);
              }
              player.down(player.find("zoomBtn").box.centre(), 1);
            },
            true, true},
       }) {
    SCOPED_TRACE(touch);
    Player player;
    player.play(1, [&](SettingsRecord& settings) { settings.backPackUnlock = backPackUnlock; });
    play(player);
    doubleTap(player, tappedAt);
    EXPECT_EQ(std::abs(player.world().scale().x - 0.4f) < 0.0001f, doubleTapZooms);
  }
}

TEST(Camera, AfterAnOpeningMoveTheFirstDoubleTapZoomsIn) {
  Player player;
  player.play(23);
  ASSERT_LT(player.world().scale().x, 1);
  doubleTap(player);
  EXPECT_EQ(player.world().scale().x, 1);
}

// A press steps while the scale it finds is within the limit, and 0.3 is not reached from above
// until the step after it: in the rule's arithmetic seven steps of 0.1 leave a hair more.
TEST(Camera, TheZoomButtonsStepWhileTheScaleFoundIsWithinTheirLimitsAndThenFallSilent) {
  struct Case {
    const char* button;
    long steps;
    float last;
  };
  for (const auto& [button, steps, last] : {Case{"zoomBtn", 13, 2.3f}, {"panBtn", 8, 0.2f}}) {
    SCOPED_TRACE(button);
    Player player;
    player.play(1);
    for (int press = 0; press < 15; ++press) {
      player.press(button);
      player.wait(100ms);
    }
    EXPECT_NEAR(player.world().scale().x, last, 0.0001f);
    EXPECT_EQ(std::ranges::count(player.takeSounds(), "resize.wav"), steps);
  }
}

}  // namespace
}  // namespace test
