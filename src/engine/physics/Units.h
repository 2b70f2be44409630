// The engine's own view of Box2D: the passage between pixels and metres.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Geometry.h"

namespace engine {

inline constexpr float pixelsPerMetre = 30;

// Box2D aborts on a number that is not finite, so every number passes through here on its way in.
inline float sane(float value) {
  constexpr float limit = 1e9f;
  return std::isnan(value) ? 0 : std::clamp(value, -limit, limit);
}

inline b2Vec2 toBox2d(Vec2 v) { return {sane(v.x), sane(v.y)}; }
inline b2Vec2 toMetres(Vec2 pixels) { return toBox2d(pixels / pixelsPerMetre); }
inline Vec2 toPixels(b2Vec2 metres) { return Vec2{metres.x, metres.y} * pixelsPerMetre; }

}  // namespace engine
