#include "game/stages/contraptions/structures.h"
#include "game/stages/layouts/layouts.h"
#include "game/stages/pickups/ballPickup.h"

namespace game {
namespace {

// The wall behind the pitcher, a block that hangs on the right, and the ceiling.
void lowRoom(Stage& stage, float blockY) {
  stage.ground({-450, 100}, {1000, 1000});
  stage.ground({975, blockY}, {1000, 1000});
  stage.ground({0, -430}, {2000, 1000});
}

}  // namespace

// A low room. Behind the catcher a heavy block plugs a tunnel full of coins.
void stage01(Stage& stage) {
  stage.sky(daySky);
  for (const float x : series(650, 1150, 25)) stage.makeCoin(x, 255);
  lowRoom(stage, -300);
  stage.ground({150, 763}, {2000, 1000});  // floor
  stage.block({525, 232.5f}, {100, 65}, {.material = {.density = 11, .bounce = 0, .friction = 0}});
  stage.ground({1437.5f, 232.5f}, {75, 65}, {.material = frictionless});
  stage.shade({812.5f, 232.5f}, {675, 65});
  stage.makeCatcher(455, 247);
}

// The floor steps down just before the catcher, who shelters behind a loose stack.
void stage02(Stage& stage) {
  stage.sky({.from = {120, 210, 25}, .to = {0, 120, 220}, .backdrop = {140, 140, 120, 60}});
  for (const float x : series(550, 700, 25)) stage.makeCoin(x, 275);
  lowRoom(stage, -300);
  stage.ground({-215, 763}, {1270, 1000});  // upper floor
  stage.ground({85, 780}, {1270, 1000});    // lower floor
  stage.ground({1000, 275}, {400, 150});    // beyond the pit
  looseStack(stage);
  stage.makeCatcher(440, 220);
}

// The catcher lies on his side between two columns of heavy blocks.
void stage03(Stage& stage) {
  constexpr Wood heavy{.material = {.density = 11.8f, .bounce = 0.1f, .friction = 0.4f},
                       .stroke = {.color = grey(50), .width = 1},
                       .bullet = true};
  stage.sky({.from = {50, 200, 225}, .to = {0, 180, 230}, .backdrop = {140, 140, 100, 100}});
  for (const float x : series(550, 650, 25)) stage.makeCoin(x, 120);
  lowRoom(stage, -400);
  stage.ground({-215, 763}, {1270, 1000});  // upper floor
  stage.ground({85, 810}, {1270, 1000});    // lower floor
  for (const float y : series(160, 248, 22)) stage.wood({405, y}, {30, 20}, heavy);
  for (const float y : series(130, 284, 22)) stage.wood({480, y}, {30, 20}, heavy);
  stage.makeCatcher(445, 290, 90);
}

// The catcher tops a tower that a hanging post screens from the pitcher.
void stage04(Stage& stage) {
  stage.sky({.from = {20, 150, 225}, .to = {160, 220, 220}, .backdrop = {60, 120, 20, 50}});
  for (const float x : series(-25, 125, 75)) stage.makeCoin(x, 80);
  stage.ground({975, -300}, {1000, 1000});
  stage.ground({145, 20}, {390, 100});   // ceiling
  stage.ground({135, 313}, {570, 100});  // upper floor
  stage.ground({235, 360}, {770, 100});  // lower floor
  stage.ground({320, 125}, {40, 150});   // post
  stage.ground({820, 230}, {40, 360});   // far wall
  for (const float x : {370, 400}) stage.wood({x, 200}, {30, 5});
  for (const float x : {355, 385, 415}) stage.wood({x, 240}, {8, 50});
  for (const float x : {365, 405, 385}) stage.wood({x, 170}, {8, 40});
  for (const float x : {375, 395}) stage.wood({x, 145}, {20, 5});
  stage.makeCatcher(380, 110);
}

// The catcher stands halfway up a room full of shelves.
void stage05(Stage& stage) {
  constexpr Wood shelf{.material = shelfBody, .bullet = true};
  stage.sky(daySky);
  for (const float x : series(125, 275, 25)) stage.makeCoin(x, 80);
  stage.ground({975, 25}, {1000, 450});  // right wall
  stage.ground({145, 20}, {390, 100});   // ceiling
  stage.ground({410, -5}, {140, 50});    // over the shelves
  stage.ground({250, 313}, {600, 100});  // floor
  stage.ground({320, 110}, {40, 120});   // post
  stage.ground({820, 230}, {40, 360});   // far wall
  shelves(stage, {.top = 40, .bottom = 232, .frames = shelf, .endPosts = shelf});
  stage.makeCatcher(420, 95);
}

// A rickety tower blocks the passage to the catcher. The iron ball lies high above the pitcher.
void stage06(Stage& stage) {
  constexpr Wood shelf{.bullet = true};
  stage.sky({.from = {40, 240, 225}, .to = {240, 220, 220}, .backdrop = {60, 120, 20, 50}});
  stage.host.placePitcher({.y = 120});
  for (const float x : series(-25, 140, 55)) stage.makeCoin(x, 310);
  for (const float x : series(295, 470, 35)) stage.makeCoin(x, -40);
  for (const float x : {250, 280}) stage.wood({x, 310}, {35, 5});
  for (const float x : {234, 265, 296}) stage.wood({x, 320}, {5, 5});
  for (const float x : {250, 280}) stage.wood({x, 283}, {25, 5});
  for (const float x : {245, 265, 285}) stage.wood({x, 300}, {5, 10});
  for (const float x : {255, 265, 275}) stage.wood({x, 240}, {5, 80});
  for (const float x : {257.5f, 272.5f}) stage.wood({x, 195}, {15, 5});
  stage.ground({975, 25}, {1000, 450});  // right wall
  stage.ground({375, 20}, {390, 100});   // ceiling
  stage.ground({300, 370}, {700, 100});  // floor
  stage.ground({-10, 192}, {220, 100});  // the pitcher's ledge
  stage.ground({320, 135}, {40, 170});   // pillar
  stage.ground({820, 230}, {40, 360});   // far wall
  stage.triangle({265, 175}, {.file = "triangleStroke.png",
                              .polygon = smallTriangle,
                              .material = {.density = 3, .bounce = 0.3f, .friction = 1.5f},
                              .type = BodyType::dynamic,
                              .scale = {0.5f, 0.5f}});
  shelves(stage, {.top = 240, .bottom = 288, .postHeight = 32, .frames = shelf, .endPosts = shelf});
  stage.makeCatcher(415, 310);
  if (!ballPickup(stage, pickups::ironBall)) stage.makeStar(20, -140, {20, 20});
  stage.ground({20, -130}, {20, 10}, {.material = prizeBody});
}

}  // namespace game
