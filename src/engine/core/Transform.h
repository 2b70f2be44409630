// The affine map that carries a node's own coordinates into those of a group above it.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  // Scales first, then turns, then moves.
  static Transform of(Vec2 position, float rotation, Vec2 scale);

  constexpr Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
  // The smallest upright box around the image of `box`.
  Box apply(const Box& box) const;
  // Nothing where a scale of 0 has flattened the plane.
  std::optional<Vec2> unapply(Vec2 point) const;

  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.applyToVector(inner.xAxis), outer.applyToVector(inner.yAxis), outer.apply(inner.origin)};
  }
};

}  // namespace engine
