/*
 * Runs whole scenes frame by frame to check the order within a frame, the end of a scene and the
 * end of a sound. Callbacks write to local lists and counters, which are read once the frames have
 * passed. Time moves only through calls such as frames() and wait(), so the results do not depend
 * on the speed of the machine.
 */
#include "support/Sandbox.h"

namespace test {
namespace {

using testing::ElementsAre;

TEST(Scenes, AFrameRunsItsPhasesInOrder) {
  Sandbox game;
  Scope& scope = game.scope();
  // The callbacks below are registered in the reverse of the expected order, so the order of
  // registration cannot produce the result.
  std::vector<std::string> order;
  Rect& first = game.rect({0, 0, 10, 10});
  scope.physics.start({}, Sleep::never);
  scope.physics.addBody(first);
  // Both bodies fill the same box, so they touch in the very first step.
  scope.physics.addBody(game.rect({0, 0, 10, 10}));
  first.onCollision([&](const Collision&) { order.emplace_back("contact"); });
  scope.onFrame([&] { order.emplace_back("listener"); });
  scope.tweens.to(first, {}, 0ms, Ease::linear, [&] { order.emplace_back("tween"); });
  scope.timers.after(0ms, [&] { order.emplace_back("timer"); });
  game.frames(1);
  EXPECT_THAT(order, ElementsAre("timer", "tween", "listener", "contact"));
}

TEST(Scenes, ASceneLeftFromItsOwnCallbackEndsWithEverythingItStarted) {
  Sandbox game;
  Scope& scope = game.scope();
  int late = 0;
  const auto tooLate = [&] { ++late; };
  // A Ref turns false once its object is gone, so it can be asked about after the scene has ended.
  const Ref<Rect> rect = game.rect({0, 0, 10, 10});
  scope.physics.addBody(*rect);
  scope.timers.after(50ms, tooLate);
  scope.tweens.to(*rect, {.x = 9}, 50ms, Ease::linear, tooLate);
  scope.sounds.play("click.wav", 30s, tooLate);
  scope.onSystemEvent([&](SystemEvent) { ++late; });
  // The guarded callback can be called at any later time and does nothing once its scene has
  // ended, which is what a late answer from outside needs.
  const auto answer = scope.guard(tooLate);
  scope.timers.after(0ms, [&] {
    game.engine().scenes().change(game::LoadModule::loadMainMenu);
    game.engine().scenes().change(game::LoadModule::loadSetting);
    rect->setX(1);  // the change waits for this handler to end
  });

  game.wait(2s);
  game.suspend();
  answer();

  EXPECT_EQ(game.scene(), "MainMenu") << "the first request wins";
  EXPECT_FALSE(rect);
  EXPECT_EQ(late, 0);
}

TEST(Scenes, ASoundTellsItsEndOnTheGamesClockOrAtItsLimit) {
  Sandbox game;
  int ends = 0;
  game.scope().sounds.play("start.wav", 30s, [&] { ++ends; });
  // This one is stopped by its limit of 100ms, while the first ends by itself, well before its
  // 30s.
  game.scope().sounds.play("start.wav", 100ms, [&] { ++ends; });
  game.wait(100ms);
  EXPECT_EQ(ends, 1);
  game.wait(5s);
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace test
