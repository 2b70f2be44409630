#include "game/mechanics/Camera.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::array parallaxFactors{0.4f, 0.3f, 0.2f, 0.1f};
// A step is allowed while the scale found is within these, so the last one may end past them.
constexpr double minScale = 0.3;
constexpr double maxScale = 2.3;
constexpr Duration stepTime = 100ms;

}  // namespace

Camera::Camera(Scope& scope, Group& parent, const PlayState& state, const Rules& rules)
    : scope_(scope), state_(state), rules_(rules) {
  std::generate(layers_.rbegin(), layers_.rend(), [&parent] { return &parent.addGroup(); });
  worldGroup_ = &parent.addGroup();
}

Reply Camera::moveCamera(const Touch& touch) {
  if (touch.isOver()) endDrag();
  // Only a touch that may pan takes the drag over; another leaves it to the finger that has it.
  if (touch.began() && state_.panEnabled)
    drag_ = {touch.finger, touch.start, touch.position - worldGroup_->position()};
  // A drag takes no focus, so it may have ended unheard over something else: its start tells it from
  // a later touch of the same finger.
  const bool isTheDrag = drag_ && drag_->finger == touch.finger && drag_->start == touch.start;
  if (touch.moved() && isTheDrag && (state_.panEnabled || !rules_.dragNeedsPanEnabled))
    dragTo(touch.position - drag_->grip);
  return Reply::take;
}

void Camera::dragTo(Vec2 wished) {
  const CameraBounds& bounds = rules_.cameraBounds;
  const Vec2 position{std::clamp(wished.x, contentSize.x - bounds.XMax, bounds.XMin),
                      std::clamp(wished.y, contentSize.y - bounds.YMax, bounds.YMin)};
  worldGroup_->setPosition(position);
  for (std::size_t i = 0; i < layers_.size(); ++i)
    layers_[i]->setPosition(Vec2{position.x, position.y * rules_.verticalParallax} * parallaxFactors[i]);
}

void Camera::glide(const CameraMove& move) {
  scope_.tweens.to(*worldGroup_, {.position = move.position, .scale = move.scale}, move.time);
  const bool layersMove = (move.position && move.layersFollow) || move.layerScales;
  for (std::size_t i = 0; layersMove && i < layers_.size(); ++i) {
    TweenTarget target;
    if (move.position && move.layersFollow) target.position = *move.position * parallaxFactors[i];
    if (move.layerScales) target.scale = (*move.layerScales)[i];
    scope_.tweens.to(*layers_[i], target, move.time);
  }
}

void Camera::toggleZoom() {
  zoomState = zoomState == ZoomState::in ? ZoomState::out : ZoomState::in;
  glide(zoomState == ZoomState::in ? rules_.closeView : rules_.wideView);
}

bool Camera::zoomStep(ZoomStep step) {
  const Scale scale = scaleFound();
  if (step == ZoomStep::in ? scale.x >= maxScale : scale.x <= minScale) return false;

  const auto sign = static_cast<double>(step);
  stepped_ = Scale{scale.x + sign * rules_.stepScale, scale.y + sign * rules_.stepScale};
  const Vec2 position = worldGroup_->position();
  TweenTarget target{.xScale = static_cast<float>(stepped_->x), .yScale = static_cast<float>(stepped_->y)};
  if (rules_.stepShift != Vec2{}) target.position = position + rules_.stepShift * static_cast<float>(sign);
  scope_.tweens.to(*worldGroup_, target, stepTime);

  // The layers go to their share of where the world is now, and so trail it by one step.
  for (std::size_t i = 0; rules_.stepLayerScale && i < layers_.size(); ++i) {
    const float layerScale = layers_[i]->scale().x + static_cast<float>(sign) * *rules_.stepLayerScale;
    scope_.tweens.to(*layers_[i], {.position = position * parallaxFactors[i], .scale = layerScale}, stepTime);
  }
  scope_.sounds.play("resize.wav");
  return true;
}

// The steps are reckoned in double precision, as the rule's own arithmetic is: seven steps of 0.1 down
// from 1 leave the scale a hair above 0.3, and so allow an eighth. Where the world still stands at the
// last step's end, its scale is taken as that step reckoned it.
Camera::Scale Camera::scaleFound() const {
  const Vec2 shown = worldGroup_->scale();
  if (stepped_ && static_cast<float>(stepped_->x) == shown.x && static_cast<float>(stepped_->y) == shown.y)
    return *stepped_;
  return {shown.x, shown.y};
}

}  // namespace game
