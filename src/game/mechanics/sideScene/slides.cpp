/*
 * Moves and fades a layer between y 400, where it is transparent, and its resting y of 10.
 * `slideOut` neither removes the layer nor changes scene.
 */
#include "game/mechanics/sideScene/slides.h"

namespace game::sideScene {
namespace {

constexpr float belowTheView = 400;
constexpr float restingY = 10;

}  // namespace

void slideIn(Scope& scope, Group& layer) {
  layer.setY(belowTheView);
  layer.setAlpha(0);
  scope.tweens.to(layer, {.y = restingY, .alpha = 1}, 500ms, Ease::inOutExpo);
}

void slideOut(Scope& scope, Group& layer) {
  scope.tweens.to(layer, {.y = belowTheView, .alpha = 0}, 800ms, Ease::inOutExpo);
}

}  // namespace game::sideScene
