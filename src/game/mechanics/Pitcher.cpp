/*
 * Builds the pitcher's nodes and turns a drag into the look of the aim. `showAim` must come before
 * `aim`, which does nothing while the orb is hidden, and `hideAim` ends it. The throw itself is
 * not made here.
 */
#include "game/mechanics/Pitcher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr float restingScale = 0.1f;
constexpr float madeOrbAlpha = 0.2f;  // never seen: an aim shows it at the alpha below
constexpr float orbAlpha = 0.5f;
constexpr float powerPerPixel = 3;

// In double precision, so that rounding up never lifts an exact 180 to 181.
float wholeDegreesOf(Vec2 v) {
  return static_cast<float>(std::ceil(std::atan2(double{v.y}, double{v.x}) * 180 / std::numbers::pi));
}

}  // namespace

Pitcher::Pitcher(Group& worldGroup, const Look& look)
    : shotOrb(worldGroup.add<Image>(
          {.file = "orb.png", .size = {96, 96}, .tint = look.orbTint, .alpha = madeOrbAlpha})),
      figure(worldGroup.add<FrameAnimation>({.frames = look.frames, .size = look.size, .at = look.home})),
      touchCircle(
          worldGroup.add<Circle>({.at = look.circleAt, .radius = look.circleRadius, .fill = transparent})),
      aimArrow(worldGroup.add<Image>({.file = "arrow.png", .size = {240, 140}, .alpha = look.arrowAlpha})),
      look_(look) {
  hideAim();
  resetArrow();
}

void Pitcher::moveTo(Vec2 position) {
  figure.setPosition(position);
  shotOrb.setPosition(position);
  // `hand()` reads the picture's position, so the picture has to move first.
  aimArrow.setPosition(hand());
}

void Pitcher::showAim() {
  shotOrb.setPosition(figure.position());
  shotOrb.setAlpha(orbAlpha);
  shotOrb.setScale(restingScale);
  shotOrb.show();
  aimArrow.show();
}

void Pitcher::aim(Vec2 drag) {
  if (!shotOrb.isVisible()) return;
  // A drag of (30, 40) is 50 long and gives a power of 150, or `maxPower` if that is less.
  const float power = std::min(std::ceil(length(drag)) * powerPerPixel, look_.maxPower);
  shotOrb.setScale(-power * look_.orbScalePerPower);
  aimArrow.setYScale(power * look_.arrowScalePerPower);
  // A drag straight down, (0, 50), measures 90 degrees and leaves the arrow at 0, so it points up,
  // against the pull.
  aimArrow.setRotation(wholeDegreesOf(drag) - 90);  // the picture points up
}

void Pitcher::hideAim() {
  shotOrb.hide();
  aimArrow.hide();
}

void Pitcher::resetArrow() {
  aimArrow.setPosition(hand());
  aimArrow.setYScale(restingScale);
  aimArrow.setRotation(look_.arrowRestRotation);
  aimArrow.toFront();
}

}  // namespace game
