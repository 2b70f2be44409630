#include "StageGame.h"

namespace test {
namespace {

using game::trainingStages;
using testing::ElementsAre;

TEST(Trainings, EachTargetScoresEveryTimeItIsHit) {
  struct Hit {
    int stage;
    const char* picture;
    Vec2 offset;
    int points;
    const char* sound;
  };
  for (const Hit& hit : {
           Hit{trainingStages[0], "target.png", {-7, -18}, 100, "coin.wav"},
           Hit{trainingStages[0], "target.png", {-12, 0}, 500, "star.wav"},
           Hit{trainingStages[1], "ROBOcatcher.png", {7, 18}, 100, "coin.wav"},
           Hit{trainingStages[1], "ROBOcatcher.png", {-14, -3}, 500, "strike.wav"},
           Hit{trainingStages[2], "ROBOcatcher.png", {-7, 18}, 100, "coin.wav"},
           Hit{trainingStages[2], "ROBOcatcher.png", {13, -1}, 500, "strike.wav"},
       }) {
    SCOPED_TRACE(testing::Message() << hit.stage << " for " << hit.points);
    StageGame game;
    game.stage(hit.stage);
    game.wait(4s);
    for (const int times : {1, 2}) {
      game.takeCalls();
      const Node& target = *game.find(hit.picture).node;
      Node& ball = game.pellet(target.position() + hit.offset);
      game.frames(1);
      ball.remove();
      EXPECT_EQ(game.score(), times * hit.points);
      EXPECT_THAT(game.takeSounds(), ElementsAre(hit.sound));
      EXPECT_TRUE(game.sees("+ " + std::to_string(hit.points) + " Bonus!!"));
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
