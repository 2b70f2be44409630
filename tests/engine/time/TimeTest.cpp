/*
 * Checks timers and tweens against exact frames. A second is 60 frames here, so 100ms is 6 frames
 * and a quarter of a second is 15. Both kinds start from the scope of the running scene and move
 * on only as the game runs its frames.
 */
#include "support/Sandbox.h"

namespace test {
namespace {

using testing::ElementsAre;

TEST(Timers, FireOnTheirFrameAndNeverInsideTheCallThatMadeThem) {
  Sandbox game;
  Timers& timers = game.scope().timers;
  std::vector<long> fired;
  const long start = game.engine().frame();
  // While the first frame runs, frame() still gives the number read at the start, hence the 1.
  const auto note = [&] { fired.push_back(game.engine().frame() - start + 1); };
  timers.after(0ms, [&] {
    note();
    // A delay of zero set inside a callback waits for the next frame; if it fired at once, a timer
    // that renews itself would never let the frame end.
    timers.after(0ms, note);
  });
  timers.after(100ms, note);
  // 101ms is just over 6 frames, so it fires on the 7th. A timer never fires early.
  timers.after(101ms, note);
  safeCancel(timers.after(50ms, note));
  safeCancel({});
  game.frames(30);
  EXPECT_THAT(fired, ElementsAre(1, 2, 6, 7));
}

TEST(Timers, MayPauseAndCancelThemselves) {
  Sandbox game;
  int fired = 0;
  Handle timer;
  // The callback reaches its own handle by reference, which works because nothing fires before
  // every() has returned.
  timer = game.scope().timers.every(100ms, [&] { ++fired == 1 ? timer.pause() : timer.cancel(); });
  game.wait(1s);
  timer.resume();
  // 5 frames are 83ms, less than the interval of 100ms. Had the second of waiting counted, the
  // timer would fire here.
  game.frames(5);
  EXPECT_EQ(fired, 1) << "the pause keeps the whole interval";
  game.wait(1s);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(timer.isPending());
}

// The values follow from the usual formulas at t = 0.25: inExpo gives 100 * 2^(10 * 0.25 - 10) =
// 0.55, and outExpo gives 100 * (1 - 2^-2.5) = 82.32.
TEST(Tweens, FollowTheirCurveAndLandExactly) {
  for (const auto& [ease, atQuarter] : {std::pair{Ease::linear, 25.0f},
                                        {Ease::inExpo, 0.55f},
                                        {Ease::outExpo, 82.32f},
                                        {Ease::inOutExpo, 1.56f}}) {
    Sandbox game;
    Rect& rect = game.rect(Box::around({0, 7}, {10, 10}));
    int completions = 0;
    game.scope().tweens.to(rect, {.x = 100, .scale = 0.3f}, 1s, ease, [&] { ++completions; });
    game.frames(15);
    EXPECT_NEAR(rect.x(), atQuarter, 0.01);
    // This makes 59 frames, one short of the full second.
    game.frames(44);
    EXPECT_EQ(completions, 0);
    game.frames(30);
    EXPECT_EQ(completions, 1);
    // The comparison is exact: the tween has to end on its target and not merely near it. No y was
    // given, so 7 stays.
    EXPECT_EQ(rect.position(), (Vec2{100, 7}));
    EXPECT_EQ(rect.scale(), (Vec2{0.3f, 0.3f}));
  }
}

TEST(Tweens, LoopFromWhereTheLastLegEndedUntilCancelled) {
  Sandbox game;
  Rect& rect = game.rect(Box::around({}, {10, 10}));
  const Handle bob =
      game.scope().tweens.loop(rect, {{.to = {.y = 100}, .time = 1s}, {.to = {.y = 60}, .time = 500ms}});
  game.wait(2s);
  // The legs take 1.5s, so at 2s the first one is halfway through its second round. It runs from
  // 60 to 100 now, which gives 80; starting again from 0 would give 50.
  EXPECT_FLOAT_EQ(rect.y(), 80);
  bob.cancel();
  game.wait(1s);
  EXPECT_FLOAT_EQ(rect.y(), 80);
}

}  // namespace
}  // namespace test
