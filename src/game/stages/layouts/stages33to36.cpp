#include "game/stages/contraptions/chain.h"
#include "game/stages/contraptions/structures.h"
#include "game/stages/layouts/layouts.h"

namespace game {
namespace {

constexpr OpeningCamera lookUp{.to = {40, 200}, .scale = 0.6f};
constexpr Triangle lowBump{.polygon = {{0, -15}, {35, 10}, {-35, 10}}, .scale = {1, 0.4f}};

constexpr PitcherPlace onTheLedge{.x = 40, .y = 30};

void pitchersLedge(Stage& stage) { stage.ground({-20, 125}, {200, 150}); }

}  // namespace

// The catcher sits in the middle of a stack of cups.
void stage33(Stage& stage) {
  constexpr Wood brick{.material = {.density = 1.2f, .bounce = 0, .friction = 0.3f},
                       .fill = {130, 30, 20},
                       .stroke = noStroke};
  stage.sky({.from = summerSky.from, .to = summerSky.to, .backdrop = {255, 255, 155, 50}});
  for (const float x : series(360, 660, 50)) stage.makeCoin(x, -180);
  pitchersLedge(stage);
  stage.ground({550, 245}, {200, 50});
  stage.ground({825, 5}, {50, 250});
  stage.ground({925, 105}, {50, 250});  // under the far cup
  stage.ground({490, 125}, {50, 150});  // two capped posts
  stage.ground({505, 45}, {80, 10});
  stage.ground({690, 125}, {50, 150});
  stage.ground({680, 45}, {70, 10});
  for (const float x : {570, 610}) stage.makeStar(x, 120, {20, 20});
  for (const float y : {-120, 10}) stage.makeStar(540, y, {20, 20});
  stage.makeStar(920, -60, {20, 20});
  for (const float y : {-120, -60, -10, -170}) stage.makeKOblock(550, y, brick.fill, brick.material);
  stage.makeKOblock(940, -30, brick.fill, brick.material);
  stage.wood({535, -195}, {90, 10}, brick);
  stage.host.openingCamera(lookUp);
  stage.makeCatcher(530, -40);
  stage.host.placePitcher(onTheLedge);
}

// Two immensely heavy cups fill the gap, and the batter stands guard beyond them.
void stage34(Stage& stage) {
  constexpr Material lead = {.density = 11111.1f, .bounce = 0, .friction = 0.3f};
  stage.sky(withBackdrop(overflowingSummerSky, {255, 255, 255, 80}));
  for (const float x : series(160, 460, 50)) stage.makeCoin(x, -60);
  pitchersLedge(stage);
  stage.ground({220, 125}, {200, 150});    // under the cups
  stage.ground({520, 195}, {200, 150});    // under the catcher
  stage.ground({220, -95}, {200, 50});     // over the cups
  stage.ground({20, -695}, {200, 1050});   // over the pitcher
  stage.ground({780, -295}, {200, 1050});  // far wall
  for (const float y : {10, -70}) stage.makeKOblock(300, y, {130, 110, 30}, lead);
  for (const float x : {570, 610}) stage.makeStar(x, 120, {20, 20});
  stage.host.openingCamera(lookUp);
  stage.makeCatcher(530, 100);
  stage.makeBatter(490, 80, 0, -5);
  stage.host.placePitcher(onTheLedge);
}

// A cup falls over the catcher on a long floor lined with drum cans.
void stage35(Stage& stage) {
  stage.sky(withBackdrop(overflowingSummerSky, {255, 255, 255, 10}));
  for (const float x : series(160, 460, 50)) stage.makeCoin(x, -20);
  stage.makeStar(400, 10, {20, 20});
  for (const float x : {500, 530, 470}) stage.makeStar(x, -110, {20, 20});
  pitchersLedge(stage);
  stage.ground({500, 125}, {700, 150});  // floor
  stage.ground({500, -40}, {100, 20});   // shelf
  stage.makeKOblock(575, -170, {30, 110, 130}, {.density = 6, .bounce = 0, .friction = 0.01f});
  // Cans that share a place push each other apart.
  for (const float x : {230, 230, 230, 430, 430, 430, 530, 530, 830, 730})
    stage.makeDramkan1(x, 50, {27, 42});
  stage.host.openingCamera(lookUp);
  stage.makeCatcher(630, 10);
  stage.triangle({189, 40}, lowBump);
  stage.host.placePitcher(onTheLedge);
}

// The catcher hangs under the corridor down which the pitcher throws.
void stage36(Stage& stage) {
  stage.sky(withBackdrop(overflowingSummerSky, {255, 255, 255, 10}));
  for (const float x : series(160, 410, 50)) stage.makeCoin(x, -60);
  for (const float x : {500, 530, 470}) stage.makeStar(x, -110, {20, 20});
  stage.ground({280, -295}, {800, 450});  // over the corridor
  stage.ground({730, -695}, {1800, 450});
  pitchersLedge(stage);
  stage.ground({425, 125}, {550, 150});  // under the corridor
  stage.ground({687.5f, 427}, {77, 150});
  stage.ground({887, 431}, {302, 148});   // lower floor
  stage.ground({1300, 325}, {500, 350});  // under the batter
  stage.ground({1380, -375}, {500, 350});
  stage.ground({1400, 25}, {300, 350});
  stage.ground({500, -40}, {100, 20});  // shelf
  for (const float x : {380, 410, 450}) stage.makeDramkan1(x, 60, {27, 42});
  for (const float x : {530, 530}) stage.makeDramkan1(x, 50, {27, 42});
  for (const float x : series(1060, 1360, 50)) stage.makeDramkan1(x, -20, {27, 42});
  stage.host.openingCamera({.to = {120, 112}, .scale = 0.6f, .countsAsZoomedOut = false});
  stage.triangle({189, 40}, lowBump);
  stage.triangle({689, 340}, lowBump);
  stage.host.placePitcher(onTheLedge);
  hangingCatcher(stage, {.catcher = {.at = {660, 189}, .rotation = 90, .hasLeg = false},
                         .ball = {500, 189},
                         .chain = {.origin = {490, 189}, .count = 8, .lastJointX = 686}});
  stage.makeBatter(1150, 110, 0, -5);
}

}  // namespace game
