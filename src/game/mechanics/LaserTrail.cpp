/*
 * Draws the trail by joining the ball's last known point to its present one. `follow` sets the
 * ball and the first point, and later updates add a piece each while the laser is selected. A
 * piece either fades from the start or waits in `path_` until newer ones push it out or the next
 * `follow` fades it.
 */
#include "game/mechanics/LaserTrail.h"

#include <utility>

#include "engine/display/Shapes.h"
#include "game/mechanics/FadeAway.h"

namespace game {
namespace {

constexpr Duration fadeTime = 1110ms;
constexpr float jointRadius = 6;
constexpr float jointAlpha = 0.2f;

}  // namespace

void LaserTrail::follow(Node& ball) {
  removePaths();
  lastLaser_ = ball;
  lastPoint_ = ball.position();
  launchedThisFrame_ = true;
}

void LaserTrail::update() {
  // The frame's update comes before its physics step: in the frame of the throw the ball has not
  // yet moved.
  if (std::exchange(launchedThisFrame_, false)) return;
  if (state_.kind != BallKind::lazerBall || !lastLaser_) return;

  const Vec2 point = lastLaser_->position();
  // If the ball goes from (10, 20) to (14, 18), the piece runs from (14, 18) back to (10, 20), and
  // `lastPoint_` becomes (14, 18).
  Group& piece = addPiece(point, std::exchange(lastPoint_, point));
  if (!rules_.standingPieces) return fadeAway(tweens_, piece, {}, fadeTime);

  path_.emplace_back(piece);
  if (path_.size() > *rules_.standingPieces) {
    safeRemove(path_.front());
    path_.pop_front();
  }
}

void LaserTrail::removePaths() {
  for (const Ref<Node>& piece : std::exchange(path_, {})) {
    if (piece) fadeAway(tweens_, *piece, {}, fadeTime);
  }
}

Group& LaserTrail::addPiece(Vec2 from, Vec2 to) {
  const Colors colors =
      state_.ballsLeft == 0 ? rules_.outOfAmmoColors.value_or(rules_.colors) : rules_.colors;
  Group& piece = worldGroup_.addGroup();
  piece.add<Line>({.from = from, .to = to, .stroke = {.color = colors.segment, .width = rules_.width}});
  piece.add<Circle>({.at = from, .radius = jointRadius, .fill = colors.joint, .alpha = jointAlpha});
  return piece;
}

}  // namespace game
