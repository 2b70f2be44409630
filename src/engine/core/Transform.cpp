/*
 * Builds the map from a node's placement, carries boxes through it and solves it backwards for
 * points.
 */
#include "engine/core/Transform.h"

namespace engine {

Transform Transform::of(Vec2 position, float rotation, Vec2 scale) {
  if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(toRadians(rotation));
  const float sine = std::sin(toRadians(rotation));
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Box Transform::apply(const Box& box) const {
  // These are the edges of the image, a parallelogram. Its upright extent on an axis is the sum of
  // their absolute shares: 4 by 2 turned by 90 degrees becomes 2 by 4.
  const Vec2 across = xAxis * box.width;
  const Vec2 down = yAxis * box.height;
  return Box::around(apply(box.centre()),
                     {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)});
}

std::optional<Vec2> Transform::unapply(Vec2 point) const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return std::nullopt;
  const Vec2 v = point - origin;
  // Cramer's rule, solving xAxis * x + yAxis * y = v.
  return Vec2{v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y} / determinant;
}

}  // namespace engine
