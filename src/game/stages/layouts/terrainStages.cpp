#include "game/stages/contraptions/structures.h"
#include "game/stages/contraptions/terrain.h"
#include "game/stages/contraptions/uCup.h"
#include "game/stages/layouts/layouts.h"

namespace game {
namespace {

constexpr Color meadow{210, 230, 120};

}  // namespace

// The catcher waits in a hollow with his back turned, while a blob and a skater roll down the hills.
void stage37(Stage& stage) {
  stage.makeUnko(600, -200, 30);
  stage.sky(
      {.from = {215, 255, 255}, .to = {210, 210, 220}, .backdrop = {110, 110, 0, 0}, .darkClouds = true});
  for (const float x : series(250, 450, 50)) stage.makeCoin(x, -280);
  terrain(stage, ground2, {450, 10}, meadow);
  stage.makeCatcherR(320, -50);
  stage.host.openingCamera({.to = {100, 200}, .scale = 0.4f});
  stage.host.placePitcher({.x = 0, .y = -95});
  stage.host.hideAds();
  stage.makeSkeetBatter(725, -1050, 1, -75);
}

// The catcher's cup stands at the end of a plank over a pit.
void stage38(Stage& stage) {
  constexpr Wood light{.material = lightWoodBody};
  stage.sky(withBackdrop(overflowingSummerSky, {110, 110, 0, 80}));
  for (const float x : series(480, 660, 30)) stage.makeCoin(x, 145);
  for (const float x : series(670, 910, 40)) stage.makeStar(x, 340, {20, 20});
  for (const float y : {365, 305}) stage.wood({920, y}, {15, 60}, light);
  stage.wood({830, 245}, {200, 5}, {.material = defaultMaterial});
  stage.wood({707.5f, 250}, {55, 15}, light);
  uCup(stage, {.at = {880, 245}, .planks = {.material = lightCupBody, .fill = {110, 50, 20}}});
  stage.makeCatcher(880, 210);
  stage.host.openingCamera({.to = {0, 100}, .scale = 0.6f});
  stage.host.placePitcher({.x = 130, .y = 63});
  stage.host.hideAds();
  terrain(stage, ground1, {450, 10}, meadow);
  stage.makeSkeetBatter(250, -650, 1, 75);
}

// The pitcher turns his back on the catcher and throws at a batter.
void unselectedStage(Stage& stage) {
  stage.sky(withBackdrop(overflowingSummerSky, {255, 255, 255, 80}));
  for (const float x : series(360, 660, 50)) stage.makeCoin(x, -180);
  for (const float x : series(270, 620, 50)) stage.makeStar(x, -320, {20, 20});
  const LooseCup cap = looseCup(stage, {.at = {480, -205},
                                        .form = UCup::Form::cap,
                                        .planks = {.material = lightCupBody, .fill = {0, 50, 220}}});
  stage.makeCatcherR(560, -30, 220);
  pinTogether(stage, cap);
  stage.makeBatter(-85, -60, -1, 5);
  stage.host.openingCamera({.to = {100, 200}, .scale = 0.6f});
  stage.host.placePitcher({.x = 40, .y = 30, .mirrored = true, .rotation = -10});
  stage.host.hideAds();
  terrain(stage, ground2, {350, 35}, {50, 220, 255});
  stage.host.tintMountains({255, 110, 0});
}

}  // namespace game
