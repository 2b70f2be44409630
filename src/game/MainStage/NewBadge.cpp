/*
 * Grows the badge from a hundredth of its size while a separate timer decides when it is seen,
 * then squashes it three times.
 */
#include "game/MainStage/NewBadge.h"

namespace game {
namespace {

// Growth takes 2000 ms, so only its last 400 ms are seen.
constexpr Duration unseenTime = 1600ms;
constexpr Duration growthTime = 2000ms;

TweenLeg squash(float xScale, float yScale) {
  return {.to = {.xScale = xScale, .yScale = yScale}, .time = 100ms, .ease = Ease::outExpo};
}

}  // namespace

NewBadge::NewBadge(Scope& scope, Group& parent, Vec2 at)
    : tweens_(scope.tweens),
      newPopUp_(parent.add<Image>({.file = "new.png", .size = {50, 50}, .at = at, .scale = {0.01f, 0.01f}})) {
  newPopUp_.hide();
  scope.timers.after(unseenTime, [&badge = newPopUp_] { badge.show(); });
  const TweenLeg growth{
      .to = {.scale = 0.8f}, .time = growthTime, .then = [&scope] { scope.sounds.play("resize.wav"); }};
  npuTransition_ = tweens_.chain(newPopUp_, {growth, squash(1.2f, 0.8f), squash(0.9f, 1.2f), squash(1, 1)});
}

void NewBadge::shrinkTo(Vec2 at, Duration time) {
  // The chain must stop first, or it would go on changing the scale too.
  safeCancel(npuTransition_);
  tweens_.to(newPopUp_, {.position = at, .scale = 0.5f}, time);
}

}  // namespace game
