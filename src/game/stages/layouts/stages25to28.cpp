/*
 * Builds four stages by writing fixed coordinates into the Stage passed in: sky, scenery, prizes,
 * pitcher and catcher, and in the last three also a batter. Positions are centres with y growing
 * downwards, so edges are found by adding or subtracting half the size. The wooden towers of the
 * last two stages share one block pattern, moved to different places. Water is the exception to
 * the centre rule, as its rectangles start from a corner.
 */
#include "game/stages/contraptions/structures.h"
#include "game/stages/contraptions/waterSlab.h"
#include "game/stages/layouts/layouts.h"
#include "game/stages/pickups/ballPickup.h"

namespace game {
namespace {

void bouncyTowers(Stage& stage) {
  // The colour is drawn once per call, so both towers match each other but may look different the
  // next time the stage is built. That random draw is also why this is const and not constexpr.
  const Wood rubber{.material = {.density = 1, .bounce = 1, .friction = 1.1f},
                    .fill = stage.scope.random.color({210, 210, 0}, {255, 255, 55})};
  // Rows are grouped by block size, not listed from the ground up: the row at 180 is the lowest
  // and the one at 95 the highest. The lowest edge, 187.5, is 102.5 above the trampoline's top at
  // 290.
  for (const float x : {390, 420}) stage.wood({x, 170}, {35, 5}, rubber);
  for (const float x : {374, 405}) stage.wood({x, 180}, {25, 15}, rubber);
  stage.wood({436, 180}, {35, 15}, rubber);
  for (const float x : {392.5f, 416.5f}) stage.wood({x, 143}, {25, 5}, rubber);
  for (const float x : {385, 405, 425}) stage.wood({x, 160}, {15, 10}, rubber);
  for (const float x : {395, 405, 415}) stage.wood({x, 120}, {5, 30}, rubber);
  for (const float x : {397.5f, 412.5f}) stage.wood({x, 95}, {15, 5}, rubber);

  // Every block here is the matching one of the first tower moved 80 left and 60 down, so (390,
  // 170) becomes (310, 230), though some sizes differ. Its lowest edge is 257.5, so it has only
  // 32.5 to fall and lands before the other.
  for (const float x : {310, 340}) stage.wood({x, 230}, {15, 5}, rubber);
  stage.wood({294, 240}, {15, 35}, rubber);
  for (const float x : {325, 356}) stage.wood({x, 240}, {15, 25}, rubber);
  for (const float x : {312.5f, 336.5f}) stage.wood({x, 203}, {25, 5}, rubber);
  for (const float x : {305, 325, 345}) stage.wood({x, 220}, {15, 10}, rubber);
  for (const float x : {315, 325, 335}) stage.wood({x, 180}, {15, 30}, rubber);
  for (const float x : {317.5f, 332.5f}) stage.wood({x, 155}, {15, 5}, rubber);
}

}  // namespace

// The catcher sinks slowly through a wide basin of water.
void stage25(Stage& stage) {
  stage.sky(nightSky);
  stage.host.openingCamera({.to = {-20, 100}, .scale = 0.5f, .form = OpeningCamera::Form::scaleOnly});
  for (const float x : {320, 420, 520}) stage.makeCoin(x, 190);
  stage.makeCatcher(757, 200);
  stage.host.placePitcher({.x = 320, .y = 163});
  for (const float x : {650, 1650}) stage.ground({x, -165}, {400, 130}, {.material = frictionless});
  stage.ground({2000, -1250}, {500, 100});
  // Hangs down to 170, leaving 30 above the water's surface at 200. The coins at y 190 lie along
  // that gap.
  stage.ground({475, -30}, {50, 400});
  stage.ground({230, 695.5f}, {200, 1011});                                   // the pitcher's ledge
  stage.ground({1200, 7025}, {2000, 11450});                                  // the basin's floor
  for (const float x : {3200, -800}) stage.ground({x, 4425}, {2000, 11450});  // and its walls
  // The last rectangle, taken as left, top, width and height, fills the basin from wall to wall,
  // 200 to 2200, and reaches 1310, just past the floor's top at 1300. Keep it in step with the
  // basin's grounds.
  waterSlab(stage, {-175, 200, 1800, 1110}, 9.1e-08f, {200, 200, 2000, 1110});
  for (const float x : {880, 1180})
    stage.ground({x, 195}, {10, 10}, {.material = {.density = 10, .bounce = 0, .friction = 10.1f}});
}

// The catcher sits above the pitcher with his back to him; only the batter can return a throw.
void stage26(Stage& stage) {
  stage.sky({.from = {10, 10, 230}, .to = {150, 110, 0}, .backdrop = {110, 110, 0, 80}, .darkClouds = true});
  for (const float x : series(250, 350, 50)) stage.makeCoin(x, 80);
  for (const float x : series(-40, 40, 40)) stage.makeStar(x, 110, {20, 20});
  looseStack(stage);
  // The underside is at -430 + 500 = 70 and the top of the shelf at 130, so the space around the
  // catcher is 60 high.
  stage.ground({0, -430}, {2000, 1000});  // ceiling
  stage.ground({50, 155}, {200, 50});     // the catcher's shelf
  stage.ground({140, 313}, {580, 100});   // floor
  stage.ground({700, 313}, {520, 100});   // floor beyond the crack
  stage.ground({-25, 45}, {50, 90});
  stage.makeBatter(465, 224, 0, 0);
  stage.makeCatcherR(130, 100);
}

// The catcher stands on a tower behind the pitcher's shelf, and the batter far ahead.
void stage27(Stage& stage) {
  stage.host.placePitcher({.x = 130, .y = 100});
  stage.sky({.from = {210, 210, 150},
             .to = {10, 50, 240},
             .direction = Gradient::Direction::up,
             .backdrop = {110, 110, 0, 80},
             .darkClouds = true});
  for (const float x : series(250, 350, 50)) stage.makeCoin(x, 80);
  for (const float x : series(0, 160, 40)) stage.makeStar(x, 210, {20, 20});
  stage.makeBatter(465, 220, 0, 0);
  stage.makeCatcherR(30, 115);
  // The same pattern as the second tower of stage28, moved 300 left and 20 down, but in the
  // default wood. Its feet end at 262.5, just above the floor's top at 263.
  for (const float x : {10, 40}) stage.wood({x, 250}, {35, 5});
  for (const float x : {-6, 25, 56}) stage.wood({x, 260}, {5, 5});
  for (const float x : {12.5f, 36.5f}) stage.wood({x, 223}, {25, 5});
  for (const float x : {5, 25, 45}) stage.wood({x, 240}, {5, 10});
  for (const float x : {15, 25, 35}) stage.wood({x, 200}, {5, 30});
  for (const float x : {17.5f, 32.5f}) stage.wood({x, 175}, {15, 5});
  stage.ground({0, -430}, {2000, 1000});  // ceiling
  stage.ground({105, 133}, {110, 20});    // the pitcher's shelf
  // The two pieces leave an opening from 183 to 250 under the pitcher's shelf, which leads to the
  // tower and to the stars at y 210.
  for (const float y : {153, 280}) stage.ground({160, y}, {20, 60});
  stage.ground({60, 95}, {20, 70});
  stage.ground({410, 313}, {1120, 100});  // floor
  stage.ground({-25, 45}, {50, 90});
  for (const float x : {510, 1510}) stage.ground({x, 410}, {520, 100});
  stage.ground({1860, 100}, {20, 80});
  ballPickup(stage, pickups::grenadeShotGunBall);
}

// Two rubber towers, and the catcher with them, bounce apart on a trampoline.
void stage28(Stage& stage) {
  stage.host.placePitcher({.x = 130, .y = 100});
  stage.sky({.from = {230, 230, 180},
             .to = {10, 50, 240},
             .direction = Gradient::Direction::up,
             .backdrop = {110, 110, 0, 50},
             .darkClouds = true});
  for (const float x : series(250, 350, 50)) stage.makeCoin(x, 80);
  for (const float x : series(-140, 10, 50)) stage.makeCoin(x, 270);
  for (const float x : series(310, 430, 40)) stage.makeStar(x, 140, {20, 20});
  stage.makeCatcherR(340, 145);
  bouncyTowers(stage);
  stage.ground({0, -430}, {2000, 1000});  // ceiling
  stage.ground({505, 215}, {110, 90});    // under the batter
  stage.ground({315, 130}, {110, 20});    // over the catcher
  stage.ground({160, 195}, {220, 150});   // the pitcher's ledge
  stage.ground({600, 245}, {20, 170});
  stage.ground({10, 330}, {320, 100});
  // A bounce above 1 can throw a body back faster than it landed. The surface lies at 290 between
  // floors that end at 170 and begin at 490, both with their tops at 280, so it is sunk by 10.
  stage.ground({330, 325}, {320, 70},
               {.material = {.density = 10, .bounce = 1.5f, .friction = 0},
                .fill = {80, 80, 10},
                .stroke = blackStroke});
  stage.ground({650, 315}, {320, 70});
  stage.ground({-25, 95}, {50, 190});
  stage.ground({-195, 145}, {50, 290});
  stage.ground({510, 410}, {520, 100});
  stage.makeBatter(480, 130, 0, 0);
}

}  // namespace game
