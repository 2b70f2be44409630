/*
 * Checks that an emitter gives off the right number of particles, moves them at their speed and
 * clears them away, even when their group is removed first.
 */
#include "engine/particles/Emitter.h"
#include "support/Sandbox.h"

namespace test {
namespace {

constexpr std::array sparks{Emission{
    .type = {.imagePath = "orb.png",
             .imageSize = {8, 8},
             .directionVariation = 360,
             .velocityStart = 60,
             .alphaStart = 1,
             .lifeTime = 1s},
    .rate = 20,
    .time = 500ms,
}};

TEST(Emitter, GivesOffItsRateForItsTimeAndLeavesNothingBehind) {
  Sandbox game;
  Emitter emitter(game.scope(), sparks);
  emitter.start(game.view(), {240, 160});
  game.wait(900ms);
  const std::vector<Sight> particles = game.seen("orb.png");
  // 20 a second for half a second makes 10, and at 900 ms none has reached its life of 1 s.
  ASSERT_EQ(particles.size(), 10);
  // The oldest has flown for 53 frames at 1 px a frame. Its direction varies, so only the distance
  // is checked.
  EXPECT_NEAR(length(particles.front().box.centre() - Vec2{240, 160}), 53, 0.1);
  game.wait(1s);
  EXPECT_TRUE(game.view().children().empty());
}

TEST(Emitter, OutlivesTheGroupItWasStartedIn) {
  Sandbox game;
  Emitter emitter(game.scope(), sparks);
  Group& group = game.view().addGroup();
  emitter.start(group, {240, 160});
  // 20 frames in all are less than the 500 ms of emission, so the emitter is still due to give off
  // particles after its group has gone.
  game.frames(10);
  group.remove();
  game.frames(10);
  EXPECT_FALSE(game.sees("orb.png"));
}

}  // namespace
}  // namespace test
