#include "game/stages/contraptions/glass.h"
#include "game/stages/contraptions/structures.h"
#include "game/stages/layouts/layouts.h"
#include "game/stages/pickups/ballPickup.h"

namespace game {

// The catcher drops through the stage, and the throw must meet him in the air.
void stage07(Stage& stage) {
  stage.sky({.from = {20, 170, 225}, .to = {200, 120, 0}, .backdrop = {60, 120, 20, 10}});
  stage.logo({240, 180});
  stage.host.hideAds();
  openShaft(stage);
  stage.makeCatcher(400, -300);
}

// The catcher lies in a pocket under the floor. A loose lid covers the slot that leads to it.
void stage08(Stage& stage) {
  stage.sky({.from = {110, 120, 15},
             .to = {210, 110, 0},
             .backdrop = {60, 120, 20, 50},
             .colouredWithoutSettings = true});
  stage.host.placePitcher({.y = 180});
  for (const float x : series(595, 735, 35)) stage.makeCoin(x, 205);
  for (const float x : series(295, 405, 55)) stage.makeCoin(x, 85);
  stage.ground({580, 97.5f}, {300, 195});
  stage.ground({480, 240}, {200, 70});     // right of the slot
  stage.ground({250, 20}, {600, 100});     // ceiling
  stage.ground({250, 350}, {600, 100});    // under the pocket
  stage.ground({158.5f, 240}, {417, 70});  // left of the slot
  stage.ground({135, 295}, {400, 50});     // left of the pocket
  stage.ground({490, 305}, {200, 70});     // right of the pocket
  stage.wood({375, 200}, {40, 10},
             {.material = {.density = 5, .bounce = 0, .friction = 0.1f}, .bullet = true});
  stage.makeCatcher(390, 290, 90);
}

// Dominoes on pegs in mid-air, with the catcher on the last peg.
void stage09(Stage& stage) {
  stage.sky({.from = {110, 20, 155},
             .to = {250, 210, 11},
             .backdrop = {60, 20, 20, 50},
             .colouredWithoutSettings = true});
  stage.host.placePitcher({.y = 200});
  for (const float x : series(595, 700, 15)) stage.makeCoin(x, -25);
  for (const float x : series(485, 535, 25)) stage.makeCoin(x, 40);
  stage.ground({100, 237.5f}, {100, 27});  // under the pitcher
  stage.ground({525, 75}, {100, 50});
  stage.ground({145, 20}, {390, 100});   // ceiling
  stage.ground({250, 370}, {600, 100});  // floor
  stage.ground({820, 30}, {40, 360});    // far wall
  for (const float x : series(160, 400, 30)) stage.wood({x, 160}, {10, 40}, {.bullet = true});
  for (const float x : series(160, 430, 30))
    stage.wood({x, 190}, {12, 5}, {.type = BodyType::fixed, .bullet = true});
  stage.makeCatcher(425, 170);
}

// The catcher perches behind a springy pillar; a springy triangle sends a throw up to him.
void stage10(Stage& stage) {
  constexpr Color olive{110, 110, 60};
  stage.sky({.from = {230, 130, 15},
             .to = {110, 40, 0},
             .backdrop = {160, 160, 20, 50},
             .colouredWithoutSettings = true});
  stage.host.placePitcher({.x = 130, .y = 250});
  for (const float x : series(295, 470, 25)) stage.makeCoin(x, -40);
  for (const float x : series(1195, 1470, 25)) stage.makeCoin(x, -210);
  for (const auto [x, y] : {Vec2{491, 240}, {496, 260}, {506, 280}, {524, 300}, {552, 310}}) {
    stage.makeCoin(x, y);
  }
  stage.wood({320, 230}, {45, 65});
  stage.ground(
      {320, 115}, {40, 190},
      {.material = {.density = 1, .bounce = 0.6f, .friction = 0.5f}, .fill = olive, .stroke = blackStroke});
  stage.ground({975, 15}, {1000, 430});  // right wall
  stage.ground({365, 20}, {230, 100});   // ceiling
  stage.ground({75, 290}, {150, 30});    // under the pitcher
  stage.ground({250, 365}, {600, 100});  // floor
  stage.ground({416, 177.5f}, {20, 5});  // the catcher's ledge
  stage.triangle({462, 247}, {.file = "triangleStroke.png",
                              .polygon = smallTriangle,
                              .material = {.density = 0.9f, .bounce = 0.6f, .friction = 3.5f},
                              .fill = olive,
                              .scale = {0.5f, 0.5f}});
  stage.makeCatcher(415, 140);
}

// The catcher sits on a seesaw, right under the pitcher's ledge.
void stage11(Stage& stage) {
  stage.sky({.from = {110, 60, 15},
             .to = {30, 30, 10},
             .backdrop = {90, 90, 20, 80},
             .plain = grey(55),
             .colouredWithoutSettings = true});
  stage.host.placePitcher({.x = 160, .y = 120});
  for (const float x : series(265, 340, 25)) stage.makeCoin(x, 305);

  Node& post = stage.ground({240, 305}, {20, 80}, {.stroke = blackStroke, .cornerRadius = 2});
  Node& seesaw = stage.block({260, 260}, {350, 10},
                             {.material = {.density = 0.1f, .bounce = 0, .friction = 0.2f},
                              .fill = {0, 110, 210},
                              .stroke = blackStroke});
  stage.worldGroup.add<Circle>({.at = {240, 260}, .radius = 2, .fill = {0, 10, 21}});
  stage.physics.addPivot(seesaw, post, {240, 270});

  stage.ground({145, 165}, {350, 40});                            // the pitcher's ledge
  stage.ground({975, 25}, {1000, 450}, {.stroke = blackStroke});  // right wall, with a springy pad
  stage.ground({485, 200}, {20, 100},
               {.material = {.density = 1, .bounce = 0.5f, .friction = 0.5f},
                .fill = {110, 110, 20},
                .stroke = blackStroke});
  stage.ground({220, 20}, {540, 100});   // ceiling
  stage.ground({250, 365}, {600, 100});  // floor
  stage.makeCatcher(130, 210);
}

// Stairs full of posts climb to a slot, plugged with glass, that is the only way to the catcher.
void stage12(Stage& stage) {
  constexpr Wood post{.material = defaultMaterial, .fill = white, .bullet = true};
  stage.sky({.from = {150, 10, 15},
             .to = {90, 30, 110},
             .backdrop = {20, 10, 0, 80},
             .colouredWithoutSettings = true});
  stage.host.openingCamera({.to = {0, -25}, .time = 1100ms, .countsAsZoomedOut = false});
  stage.host.placePitcher({.y = 265});
  for (const float x : series(105, 427, 23)) stage.makeCoin(x, -15);
  for (const float x : series(455, 593, 23)) stage.makeCoin(x, -30);
  stage.makeStar(620, 50, {20, 20});
  stage.makeWall(150, 260, 500, 30);     // first step
  stage.makeWall(-50, 290, 500, 30);     // under the pitcher
  stage.makeWall(510, -20, 100, 350);    // behind the pocket
  stage.makeWall(465, 175, 100, 120);    // under the pocket
  stage.makeWall(465, -20, 100, 150);    // over the pocket
  stage.makeWall(443, -20, 22, 162);     // over the slot
  stage.makeWall(443, 157.4f, 22, 265);  // under the slot
  stage.makeWall(100, -5, 500, 100);     // ceiling
  stage.makeWall(-50, -130, 100, 300);   // behind the pitcher
  stage.makeWall(-50, 320, 600, 100);    // floor
  stage.makeWall(800, 50, 40, 360);      // under the grenade
  stage.makeWall(250, 230, 400, 30);     // second step
  stage.makeWall(350, 200, 300, 30);     // third step
  stage.makeWall(400, 175, 200, 30);     // top step
  for (const float x : series(160, 440, 20)) stage.wood({x, 140}, {7, 40}, post);
  stage.makeCatcher(490, 148);
  glass(stage, {451, 150}, 17);
  ballPickup(stage, pickups::grenadeBall);
}

}  // namespace game
