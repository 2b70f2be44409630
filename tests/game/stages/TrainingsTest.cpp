#include "StageGame.h"

namespace test {
namespace {

using game::trainingStages;

// The first training's red circle: its sensor is the only one of radius 10.
const Node& bullsEye(const StageGame& game) {
  for (const Body* body : game.scope().physics.bodies()) {
    const Fixture& fixture = body->fixtures().front();
    if (fixture.sensor && fixture.radius == 10) return body->node();
  }
  throw std::runtime_error("the training has no red circle");
}

// A hit on the board or the red circle spins it once round in half a second; one on the robot or his glove
// turns him by 60 degrees in a tenth, against the pitcher in the second training and towards him in the
// third.
TEST(Trainings, EachTargetScoresEveryTimeItIsHitAndSpinsOrTurns) {
  struct Hit {
    int stage;
    const char* picture;
    Vec2 offset;
    int points;
    const char* sound;
    Duration reaction;
    float turn;
    float textSize;  // of the bonus's text, which stands higher for the inner target
    float textRise;
  };
  for (const Hit& hit : {
           Hit{trainingStages[0], "target.png", {-7, -18}, 100, "coin.wav", 500ms, 360, 30, 0},
           Hit{trainingStages[0], "target.png", {-12, 0}, 500, "star.wav", 500ms, 360, 50, 50},
           Hit{trainingStages[1], "ROBOcatcher.png", {7, 18}, 100, "coin.wav", 100ms, -60, 30, 0},
           Hit{trainingStages[1], "ROBOcatcher.png", {-14, -3}, 500, "strike.wav", 100ms, -60, 50, 50},
           Hit{trainingStages[2], "ROBOcatcher.png", {-7, 18}, 100, "coin.wav", 100ms, 60, 30, 0},
           Hit{trainingStages[2], "ROBOcatcher.png", {13, -1}, 500, "strike.wav", 100ms, 60, 50, 50},
       }) {
    SCOPED_TRACE(testing::Message() << hit.stage << " for " << hit.points);
    StageGame game;
    game.changeSettings([](game::SettingsRecord& settings) { settings.backPackUnlock = true; });
    game.stage(hit.stage);
    game.wait(4s);
    game.press("backPackBtn");
    game.press("1");  // a normal ball, as small as the bull's-eye
    for (const int times : {1, 2}) {
      game.takeCalls();
      const Node& target = *game.find(hit.picture).node;
      const Node& turning = hit.points == 500 && hit.stage == trainingStages[0] ? bullsEye(game) : target;
      const float rotation = turning.rotation();
      Node& ball = game.throwOnto(target.position() + hit.offset);
      game.frames(1);
      ball.remove();
      EXPECT_EQ(game.score(), times * hit.points);
      EXPECT_THAT(game.takeSounds(), testing::Contains(hit.sound));
      const Text& text = game.text("+ " + std::to_string(hit.points) + " Bonus!!");
      EXPECT_EQ(text.format().font, game::Font::helvetica);
      EXPECT_EQ(text.format().size, hit.textSize);
      EXPECT_EQ(text.position(), (game::screenCentre - Vec2{0, hit.textRise}));
      // The robot's joints hold him back from the whole turn.
      game.wait(hit.reaction);
      const float share = (turning.rotation() - rotation) / hit.turn;
      EXPECT_GT(share, 0.5f);
      EXPECT_LT(share, 1.001f);
      game.wait(1s);
    }
    EXPECT_EQ(game.status()->result, game::Outcome::none);
  }
}

TEST(Trainings, TheTargetRisesAndSinksWithoutEndEvenWhenTheHammersAreSpent) {
  for (const int number : trainingStages) {
    SCOPED_TRACE(number);
    StageGame game;
    game.stage(number);
    const Node& target = *game.find(number == trainingStages[0] ? "target.png" : "ROBOcatcher.png").node;
    for (int round = 0; round < 6; ++round) {
      for (const bool rising : {true, false}) {
        const float before = target.y();
        game.drag({150, 240}, {60, 260}, 10);
        game.frames(200);
        game.tap({150, 240});  // calls the hammer back
        game.frames(119);
        EXPECT_GT(rising ? before - target.y() : target.y() - before, 100);
      }
    }
    EXPECT_EQ(game.status()->ballsLeft, 0);
    EXPECT_EQ(game.status()->result, game::Outcome::none);
  }
}

}  // namespace
}  // namespace test
