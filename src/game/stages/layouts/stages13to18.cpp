#include "game/stages/contraptions/chain.h"
#include "game/stages/contraptions/glass.h"
#include "game/stages/contraptions/pendulumArm.h"
#include "game/stages/contraptions/structures.h"
#include "game/stages/layouts/layouts.h"
#include "game/stages/pickups/ballPickup.h"

namespace game {
namespace {

void shelvesBehindGlass(Stage& stage, int top, int bottom) {
  for (const float y : series(180, 260, 16)) glass(stage, {300, y}, 13);
  shelves(stage, {.top = top,
                  .bottom = bottom,
                  .frames = {.fill = white, .bullet = true},
                  .endPosts = {.material = shelfBody, .fill = white, .bullet = true}});
}

}  // namespace

// A column of glass guards a tall stack of shelves, with drum cans at its foot.
void stage13(Stage& stage) {
  stage.sky(nightSky);
  stage.ground({975, 25}, {1000, 450}, namedGround);  // right wall
  stage.ground({110, 20}, {320, 100}, namedGround);   // ceiling
  stage.ground({250, 313}, {600, 100}, namedGround);  // floor
  stage.ground({320, 95}, {40, 130}, namedGround);    // pillar
  stage.ground({820, 230}, {40, 360}, namedGround);   // far wall
  for (const float x : series(135, 267, 33)) stage.makeCoin(x, 80);
  for (const float x : series(515, 541, 13)) stage.makeCoin(x, 255);
  stage.makeStar(470, 200, {20, 20});
  stage.makeStar(420, -10, {20, 20});
  shelvesBehindGlass(stage, 45, 237);
  stage.makeDramkan1(330, 250, {27, 42});
  stage.makeDramkan1(345, 190, {27, 42});
  stage.makeDramkan1(465, 290, {27, 42});
  stage.makeCatcher(415, 90);
}

// One level of shelves, crowded with drum cans.
void stage14(Stage& stage) {
  stage.sky(nightSky);
  for (const float x : series(-30, 240, 30)) stage.makeCoin(x, -40);
  stage.makeStar(490, 300, {10, 10});
  stage.ground({975, 25}, {1000, 450}, namedGround);  // right wall
  stage.ground({95, 20}, {290, 100}, namedGround);    // ceiling
  stage.ground({250, 313}, {600, 100}, namedGround);  // floor
  stage.ground({320, 55}, {40, 230});                 // pillar
  stage.ground({420, -45}, {240, 30}, namedGround);   // over the catcher
  stage.ground({820, 230}, {40, 360}, namedGround);   // far wall
  shelvesBehindGlass(stage, 230, 230);
  for (const auto [x, y] :
       {Vec2{330, 250}, {355, 190}, {400, 250}, {390, 180}, {370, 250}, {430, 250}, {425, 190}}) {
    stage.makeDramkan1(x, y, {27, 42});
  }
  stage.makeCatcher(390, 140);
}

// The catcher lands on a light box, at the edge of a pit of drum cans.
void stage15(Stage& stage) {
  stage.sky(nightSky);
  for (const auto [x, y] : {Vec2{530, 290}, {555, 290}, {510, 250}, {550, 250}, {490, 290}, {590, 290}}) {
    stage.makeDramkan1(x, y, {27, 42});
  }
  for (const float x : series(710, 790, 20)) {
    for (const float y : {300, 320}) stage.makeStar(x, y, {20, 20});
  }
  stage.ground({575, 90}, {200, 180});   // over the pit
  stage.ground({145, 20}, {390, 100});   // ceiling
  stage.ground({135, 313}, {570, 100});  // floor
  stage.ground({235, 360}, {770, 100});  // bottom of the pit
  stage.ground({320, 130}, {40, 160});   // pillar
  stage.ground({800, 430}, {400, 160});  // under the stars
  stage.ground({860, 230}, {120, 360});  // far wall
  stage.wood({370, 200}, {50, 50}, {.material = {.density = 0.1f, .bounce = 0, .friction = 0.2f}});
  stage.makeCatcher(360, 18);
}

// The catcher hangs over the pitcher, chained across the roof to an iron ball on a pile of cans.
void stage16(Stage& stage) {
  stage.sky(nightSky);
  for (const float x : {420, 440}) {
    for (const float y : series(50, 290, 40)) stage.makeDramkan1(x, y, {27, 42});
  }
  for (const float x : series(500, 750, 50)) stage.makeCoin(x, -110);
  stage.makeDramkan1(790, 320, {27, 42});
  for (const float x : series(500, 700, 50)) stage.makeStar(x, 320, {20, 20});
  stage.ground({-30, 110}, {50, 100});
  stage.ground({625, 75}, {300, 350});   // right wall
  stage.ground({235, 20}, {210, 100});   // roof
  stage.ground({110, 313}, {520, 100});  // upper floor
  stage.ground({285, 360}, {870, 100});  // lower floor
  stage.ground({320, 105}, {40, 110});   // pillar
  stage.ground({820, 230}, {40, 360});
  stage.ground({800, 430}, {400, 160});
  stage.ground({860, 230}, {120, 360});
  stage.triangle({370, 295}, {.scale = {1, 0.985f}});
  chainedCatcher(stage, {.catcher = {.at = {95, -120}},
                         .catcherEnd = ChainedCatcher::End::first,
                         .ball = {460, -120},
                         .chain = {.origin = {80, -120}, .count = 15, .lastJointX = 450}});
  if (ballPickup(stage, pickups::bouncyBall)) stage.ground({2200, 215}, {20, 10}, {.material = prizeBody});
}

// The catcher lies on a high block, with an iron ball swinging below him.
void stage17(Stage& stage) {
  stage.sky(nightSky);
  stage.host.openingCamera(stepBack);
  stage.ground({520, 35}, {50, 50});     // under the catcher
  stage.ground({280, -10}, {160, 40});   // upper ledge
  stage.ground({110, 313}, {520, 100});  // upper floor
  stage.ground({285, 360}, {870, 100});  // lower floor
  stage.ground({320, 80}, {40, 60});
  stage.ground({820, 230}, {40, 360});  // far wall
  stage.triangle({370, 295}, {.material = roughSlope, .scale = {1, 0.99f}});
  pendulumArm(stage,
              {.pin = {370, 10}, .ballDistance = 220, .ballDensity = 0.01f, .ballName = BodyName::wood});
  stage.wood({540, -20}, {100, 10},
             {.material = {.density = 0.2f, .bounce = 0, .friction = 5000.1f}, .fill = {255, 155, 55}});
  for (const float x : series(315, 475, 80)) stage.makeStar(x, 20, {20, 20});
  for (const float x : series(320, 400, 10)) {
    for (const float y : {185, 170, 155}) stage.makeCoin(x, y);
  }
  stage.triangle({370, -135}, {.material = roughSlope, .rotation = -180});
  for (const float x : series(300, 510, 70)) stage.makeStar(x, -160, {20, 20});
  stage.makeStar(815, -160, {20, 20});
  stage.makeCatcher(505, -30, -60);
  stage.host.hideAds();
}

// The catcher falls into a slot, onto an iron ball that a light plank holds up.
void stage18(Stage& stage) {
  constexpr Ground slippery{.material = frictionless};
  constexpr Color lightBlue{55, 155, 255};
  constexpr Triangle bump{.material = roughSlope, .scale = {1, 0.97f}};
  stage.sky(nightSky);
  stage.host.placePitcher({.y = 195});
  for (const float y : series(205, 261, 28)) stage.makeCoin(553, y);
  stage.makeStar(520, 200, {12, 12});
  stage.ground({105, 225}, {50, 10});                 // the pitcher's ledge
  stage.ground({537.5f, 65}, {185, 230});             // right of the slot
  stage.ground({155, 10}, {410, 120}, slippery);      // ceiling
  stage.ground({122.5f, 313}, {545, 100}, slippery);  // upper floor
  stage.ground({129, 380}, {558, 100}, {.material = {.density = 1, .bounce = 0, .friction = 0.01f}});
  stage.ground({465, 355}, {80, 20},
               {.material = frictionless, .fill = lightBlue, .stroke = blackStroke, .rotation = 5});
  stage.ground({380, 65}, {40, 230}, slippery);  // left of the slot
  stage.ground({377.5f, 200}, {35, 20}, slippery);
  stage.ground({495, 230}, {100, 80}, slippery);
  stage.ground({595, 309.5f}, {70, 235}, slippery);
  stage.ground({705, 188}, {10, 15});
  stage.triangle({370, 300}, bump);
  stage.triangle({585, 320}, bump);
  stage.ground({560, 388.5f}, {30, 77}, slippery);
  stage.picture({.file = "ironBall.png", .size = {52, 52}, .at = {410, 40}},
                {.material = {.density = 0.2f, .bounce = 0, .friction = 0}, .radius = 23}, BodyName::wood);
  stage.wood({420, 185}, {140, 10},
             {.material = {.density = 0.01f, .bounce = 0, .friction = 0.01f}, .fill = lightBlue});
  stage.makeCatcher(425, -140, 100);
  ballPickup(stage, pickups::painShot);
}

}  // namespace game
