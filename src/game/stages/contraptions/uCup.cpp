/*
 * Makes the planks in looseCup and joins them in pinTogether; uCup runs the two in a row.
 */
#include "game/stages/contraptions/uCup.h"

namespace game {
namespace {

constexpr float plankLength = 50;

}  // namespace

void uCup(Stage& stage, const UCup& cup) { pinTogether(stage, looseCup(stage, cup)); }

LooseCup looseCup(Stage& stage, const UCup& cup) {
  const Box level = Box::around(cup.at, {plankLength, cup.plankThickness});
  // The uprights are 50 long: a cap's hang down from the level plank's top, the others start 40
  // above it.
  const float top = cup.form == UCup::Form::cap ? level.top : level.top - 40;
  const auto plank = [&](const Box& box) { return &stage.block(box.centre(), box.size(), cup.planks); };
  const auto upright = [&](float left) { return plank({left, top, cup.uprightWidth, plankLength}); };
  // Braces evaluate in order, so the planks are made right, level, left.
  return {.right = *upright(level.right()),
          .level = *plank(level),
          .left = cup.form == UCup::Form::openToTheLeft ? nullptr : upright(level.left - 10)};
}

void pinTogether(Stage& stage, const LooseCup& cup) {
  const auto pin = [&](Node& upright, float x) {
    stage.physics.addPivot(upright, cup.level, cup.level.position() + Vec2{x, 0});
  };
  // Two pins on each upright keep it from hinging.
  for (const float x : {35, 30}) pin(cup.right, x);
  if (!cup.left) return;
  for (const float x : {-15, -10}) pin(*cup.left, x);
}

}  // namespace game
