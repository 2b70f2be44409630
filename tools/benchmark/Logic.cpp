// What the game's own rules cost beside the physics.
#include <box2d/box2d.h>

#include "benchmark/Measure.h"
#include "benchmark/Player.h"
#include "game/mechanics/BodyName.h"

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the function below gets no context
double millisecondsInBox2d = 0;

}  // namespace

// The linker's --wrap sends b2World::Step through here, so the engine needs no stopwatch of its own.
void realStep(b2World*, float, int32, int32) asm("__real__ZN7b2World4StepEfii");
void timedStep(b2World*, float, int32, int32) asm("__wrap__ZN7b2World4StepEfii");
void timedStep(b2World* world, float seconds, int32 velocityIterations, int32 positionIterations) {
  millisecondsInBox2d +=
      bench::millisecondsOf([&] { realStep(world, seconds, velocityIterations, positionIterations); });
}

namespace bench {
namespace {

using namespace engine;

constexpr int framesMeasured = 240;  // less than any stage takes to be lost by itself
constexpr int stageWithCoins = 2;

struct FrameCost {
  double box2d = 0;
  double rest = 0;
};

// Of a typical frame. Medians leave out the frames in which the computer was busy elsewhere.
FrameCost frameCostOf(Player& player) {
  std::vector<double> box2d;
  std::vector<double> rest;
  for (int i = 0; i < framesMeasured; ++i) {
    millisecondsInBox2d = 0;
    const double whole = millisecondsOf([&] { player.frames(1); });
    box2d.push_back(millisecondsInBox2d);
    rest.push_back(whole - millisecondsInBox2d);
  }
  if (!player.status().value().isRunning) throw std::runtime_error("play stopped while it was measured");
  return {median(box2d), median(rest)};
}

Ratio allStages() {
  Ratio ratio{.what = "A frame of logic over its Box2D step, all stages", .goal = 1.3};
  Player player;
  for (const int stage : Player::allStages()) {
    player.stage(stage);
    const auto [box2d, rest] = frameCostOf(player);
    ratio.cost += box2d + rest;
    ratio.yardstick += box2d;
  }
  return ratio;
}

Ratio editorFullOfPellets() {
  constexpr int emptySlot = 20;
  constexpr std::size_t pellets = 300;
  Player player;
  player.slot(emptySlot);
  player.wait(3s);
  player.press("backpack.png");
  player.press("4");  // three pellets a throw
  while (player.bodies(game::BodyName::ball).size() < pellets) player.lob();
  const auto [box2d, rest] = frameCostOf(player);
  return {.what = "The same in the editor with 300 pellets out",
          .cost = box2d + rest,
          .yardstick = box2d,
          .goal = 1.3};
}

Ratio wornStage() {
  Player player;
  player.stage(stageWithCoins);
  player.wait(5s);
  const double fresh = frameCostOf(player).rest;

  Node& hammer = player.lob();
  const std::vector<Ref<Node>> coins = player.bodies(game::BodyName::coin);
  for (const Ref<Node>& coin : coins) {
    if (coin) player.hit(hammer, *coin);
  }
  if (player.status().value().runningScore <= 0) throw std::runtime_error("no coin was taken");
  while (player.status().value().ballsLeft > 0) player.lob();
  player.wait(5s);
  return {.what = "A frame after 100 throws and all coins, over a fresh one",
          .cost = frameCostOf(player).rest,
          .yardstick = fresh,
          .goal = 1.5};
}

}  // namespace

std::vector<Ratio> measureLogic() { return {allStages(), editorFullOfPellets(), wornStage()}; }

}  // namespace bench
