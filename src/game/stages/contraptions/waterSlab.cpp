/*
 * Both forms build the same loose body through addSlab, which returns the shape so that a caller
 * can fade it; they differ in what is drawn.
 */
#include "game/stages/contraptions/waterSlab.h"

namespace game {
namespace {

constexpr Gradient water{.from = {0, 110, 200}, .to = {0, 210, 210}};
constexpr Color unseen{255, 0, 0, 0};
constexpr float slabAlpha = 0.3f;
constexpr float veilAlpha = 0.4f;

Rect& addSlab(Stage& stage, const Box& slab, float density, const Paint& fill) {
  return stage.block(slab.centre(), slab.size(),
                     {.material = {.density = density, .bounce = 0, .friction = 10.1f}, .fill = fill});
}

}  // namespace

void waterSlab(Stage& stage, const Box& slab, float density) {
  addSlab(stage, slab, density, water).setAlpha(slabAlpha);
}

void waterSlab(Stage& stage, const Box& slab, float density, const Box& veil) {
  addSlab(stage, slab, density, unseen);
  // The veil gets no body, so nothing collides with it and the slab's motion never reaches it.
  stage.worldGroup.add<Rect>({.box = veil, .fill = water, .alpha = veilAlpha});
}

}  // namespace game
