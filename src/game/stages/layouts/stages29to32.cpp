#include "game/stages/contraptions/pendulumArm.h"
#include "game/stages/contraptions/structures.h"
#include "game/stages/contraptions/uCup.h"
#include "game/stages/contraptions/waterSlab.h"
#include "game/stages/layouts/layouts.h"
#include "game/stages/pickups/ballPickup.h"

namespace game {
namespace {

constexpr Material towerBody = {.density = 3, .bounce = 0, .friction = 0.1f};
constexpr Vec2 towerPost{15, 40};
constexpr Triangle steepRamp{
    .polygon = {{0, -55}, {40, 50}, {-40, 50}}, .material = roughSlope, .scale = {1, 1.49f}};
constexpr PendulumArm wreckingBall{
    .pin = {370, 10}, .side = PendulumArm::Side::left, .ballDistance = 200, .ballTint = {220, 210, 120}};

// The pitcher's block and, across a gap, the broad ledge over which the wrecking ball swings.
void wreckingYard(Stage& stage, Color horizon) {
  stage.sky({.from = {10, 110, 230}, .to = horizon, .backdrop = {0, 0, 0, 80}, .darkClouds = true});
  stage.host.openingCamera(stepBack);
  stage.ground({95, 298}, {90, 70});
  stage.ground({510, 294}, {320, 102});
}

}  // namespace

// The catcher crouches in a low slot, behind two sliding blocks.
void stage29(Stage& stage) {
  stage.worldGroup.setY(-10);
  stage.sky(
      {.from = {10, 110, 230}, .to = {150, 110, 110}, .backdrop = {110, 110, 0, 80}, .darkClouds = true});
  for (const float x : series(250, 350, 50)) stage.makeCoin(x, 80);
  for (const float x : series(40, 440, 80)) stage.makeStar(x, -110, {20, 20});
  stage.host.openingCamera({.to = {120, 80}, .scale = 0.4f});
  stage.ground({-450, 200}, {1000, 800});   // behind the pitcher
  stage.ground({0, 20}, {1000, 100});       // over him
  stage.ground({-350, 763}, {1000, 1000});  // under him
  stage.ground({420, 313}, {100, 100});
  stage.ground({982.5f, 313}, {985, 100});  // under the catcher
  stage.ground({1437.5f, 232.5f}, {75, 65}, {.material = frictionless});
  stage.shade({725, 232.5f}, {500, 65});
  stage.ground({725, 175}, {500, 50});  // the batter's shelf
  stage.block({507.5f, 232.5f}, {65, 65}, {.material = frictionless});
  stage.block({440, 185}, {60, 150},
              {.material = {.density = 0.1f, .bounce = 0, .friction = 0.01f},
               .fill = {0, 50, 110},
               .stroke = blackStroke});
  stage.makeBatter(765, 105, 0, 0);
  uCup(stage, {.at = {580, 305},
               .form = UCup::Form::openToTheLeft,
               .planks = {.material = lightCupBody, .fill = {0, 150, 220}}});
  stage.makeCatcher(570, 240);
  ballPickup(stage, pickups::lazerBall);
}

// The catcher sits in a cup under the batter, in the path of the wrecking ball.
void stage30(Stage& stage) {
  const auto painted = [](Color fill) { return Wood{.material = towerBody, .fill = fill}; };
  wreckingYard(stage, {150, 110, 210});
  stage.ground({670, 197.5f}, {40, 295});  // wall
  stage.ground({585, 160}, {70, 60});      // under the tower
  stage.ground({430, 85}, {40, 10});       // the batter's bar
  stage.makeBatter(430, 42, 0, 0);
  stage.triangle({352, 298}, steepRamp);
  pendulumArm(stage, wreckingBall);
  for (const float x : series(660, 680, 10)) {
    for (const float y : {40, 25, 10}) stage.makeCoin(x, y);
  }
  stage.triangle({370, -135}, {.material = roughSlope, .rotation = -180});
  stage.makeStar(370, -160, {20, 20});
  for (const float x : {612.5f, 557.5f}) stage.wood({x, 70}, towerPost, painted({20, 150, 120}));
  stage.wood({585, 35}, {70, 10}, painted({20, 150, 220}));
  stage.wood({605, 85}, {100, 10}, painted({220, 250, 20}));
  for (const float x : {612.5f, 557.5f}) stage.wood({x, 120}, towerPost, painted({220, 150, 20}));
  stage.wood({407.5f, 225}, {15, 50}, painted({220, 110, 120}));
  uCup(stage, {.at = {480, 205},
               .planks = {.material = heavyCupBody, .fill = {120, 150, 20}, .myName = BodyName::wood}});
  stage.makeCatcher(465, 130);
  stage.host.hideAds();
}

// The catcher hides under a cap on a wooden well, which the wrecking ball is about to bring down.
void stage31(Stage& stage) {
  constexpr Wood well{.material = towerBody};
  const auto posts = [&](std::initializer_list<Vec2> places) {
    for (const Vec2 at : places) stage.wood(at, towerPost, well);
  };
  wreckingYard(stage, {150, 210, 210});
  stage.triangle({352, 298}, steepRamp);
  for (const float x : series(360, 680, 40)) {
    for (const float y : {30, 5, -20}) stage.makeCoin(x, y);
  }
  for (const float x : series(500, 600, 50)) stage.makeStar(x, -60, {20, 20});
  stage.makeStar(540, 260, {20, 20});
  pendulumArm(stage, wreckingBall);
  // Five places hold two posts each, and the last post stands far off, all on purpose.
  posts({{500, 150}, {500, 200}, {600, 150}, {600, 200}});
  stage.wood({550, 120}, {130, 15}, well);
  posts({{500, 150}, {500, 200}, {600, 150}, {600, 200}});
  posts({{500, 100}, {600, 50}, {600, 100}, {500, 50}, {500, 100}, {1600, 50}});
  for (const float y : {222, 172, 122}) stage.makeDramkan1(630, y, {27, 42});
  uCup(stage, {.at = {550, -42.5f},
               .form = UCup::Form::cap,
               .plankThickness = 15,
               .uprightWidth = 12,
               .planks = {.material = heavyCupBody,
                          .fill = {220, 50, 20},
                          .stroke = blackStroke,
                          .myName = BodyName::wood}});
  stage.makeCatcher(545, 0);
  stage.host.hideAds();
}

// The catcher's cup stands in a slot between two pools.
void stage32(Stage& stage) {
  stage.sky(withBackdrop(overflowingSummerSky, {110, 110, 0, 80}));
  for (const float x : series(250, 450, 50)) stage.makeCoin(x, -180);
  stage.ground({-450, 100}, {1000, 1000});  // left wall
  stage.ground({-500, -430}, {1000, 1000});
  stage.ground({50, 313}, {200, 100});   // under the pitcher
  stage.ground({575, 183}, {150, 50});   // over the slot
  stage.ground({550, 288}, {200, 50});   // under the slot
  stage.ground({800, 625}, {300, 350});  // the lower pool: floor, walls and lips
  for (const float x : {645, 945}) stage.ground({x, 425}, {50, 150});
  stage.ground({925, 345}, {50, 10});
  stage.ground({660, 345}, {80, 10});
  stage.ground({550, 313}, {200, 100});
  stage.ground({490, 125}, {50, 150});  // the upper pool: two capped posts
  stage.ground({505, 45}, {80, 10});
  stage.ground({670, 125}, {50, 150});
  stage.ground({650, 45}, {50, 10});
  for (const float x : {570, 610}) stage.makeStar(x, 120, {20, 20});
  stage.makeStar(20, -420, {20, 20});
  uCup(stage, {.at = {580, 305},
               .planks = {.material = lightCupBody, .fill = {0, 50, 220}, .myName = BodyName::wood}});
  stage.makeBatter(915, 299, 0, -5);
  stage.makeCatcher(580, 230);
  stage.host.hideAds();
  waterSlab(stage, {680, 370, 250, 100}, 0.000009f);
  waterSlab(stage, {500, 50, 130, 110}, 1);
}

}  // namespace game
