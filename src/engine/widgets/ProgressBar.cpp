/*
 * Draws a well with a lit level inside it, and shows progress by stretching the level sideways.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float height = 12;
constexpr float levelInset = 1.5f;
constexpr Duration glideTime = 300ms;

}  // namespace

ProgressBar::ProgressBar(Display& display, const Def& def, Tweens& tweens)
    : Control(display, {def.topLeft.x, def.topLeft.y, def.width, height}), tweens_(tweens) {
  addWell(Box::around({}, size()), height / 2);
  const Box full = Box::around({}, size() - Vec2{levelInset, levelInset} * 2);
  level_ = &add<Rect>({.box = full, .fill = ControlLook::lit, .cornerRadius = full.height / 2});
  // Held by its left edge, the level grows and shrinks only on its right when its x scale changes.
  level_->setAnchor(Anchor::left);
  level_->setX(full.left);
  level_->setXScale(0);
}

void ProgressBar::setProgress(float progress) {
  // The earlier glide is stopped first, so that a new one starts from wherever the level stands
  // and the two do not compete.
  glide_.cancel();
  glide_ = tweens_.to(*level_, {.xScale = std::clamp(progress, 0.0f, 1.0f)}, glideTime, Ease::outExpo);
}

}  // namespace engine
