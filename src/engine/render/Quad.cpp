/*
 * Clips a quad to a box by cutting it along the box's four sides in turn, each cut working on the
 * outline the last one left. New corners get their colour and texture position blended from the
 * two ends of the edge they lie on.
 */
#include "engine/render/Quad.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Vertex between(const Vertex& from, const Vertex& to, float share) {
  return {from.at + (to.at - from.at) * share, mix(from.color, to.color, share),
          from.inTexture + (to.inTexture - from.inTexture) * share};
}

}  // namespace

Box boundsOf(const Quad& quad) {
  const auto [left, right] = std::minmax({quad[0].at.x, quad[1].at.x, quad[2].at.x, quad[3].at.x});
  const auto [top, bottom] = std::minmax({quad[0].at.y, quad[1].at.y, quad[2].at.y, quad[3].at.y});
  return Box::between({left, top}, {right, bottom});
}

ClippedQuad::ClippedQuad(const Quad& quad, const Box& box)
    : corners_{quad[0], quad[1], quad[2], quad[3]}, count_(quad.size()) {
  cut(&Vec2::x, box.left, 1);
  cut(&Vec2::x, box.right(), -1);
  cut(&Vec2::y, box.top, 1);
  cut(&Vec2::y, box.bottom(), -1);
}

void ClippedQuad::cut(float Vec2::*axis, float limit, float direction) {
  const auto depthOf = [&](const Vertex& corner) { return (corner.at.*axis - limit) * direction; };
  // Leaves the common case untouched. An outline already cut to nothing returns here too, so the
  // remainder below never divides by zero.
  if (std::ranges::all_of(corners(), [&](const Vertex& corner) { return depthOf(corner) >= 0; })) return;

  // The new outline is written over the old one, so the loop reads from a copy.
  const auto before = corners_;
  const std::size_t count = std::exchange(count_, 0);
  const auto keep = [this](const Vertex& corner) {
    if (count_ < corners_.size()) corners_[count_++] = corner;  // rounding can dent a sliver
  };
  for (std::size_t i = 0; i < count; ++i) {
    const Vertex& corner = before[i];
    const Vertex& next = before[(i + 1) % count];
    const bool isInside = depthOf(corner) >= 0;
    if (isInside) keep(corner);
    if (isInside == (depthOf(next) >= 0)) continue;
    // Always from the inner end, so that two quads that share an edge cut it at the same point.
    const Vertex& inner = isInside ? corner : next;
    const Vertex& outer = isInside ? next : corner;
    // The depths differ in sign, so the divisor is above zero. With a left limit of 10, an inner x
    // of 14 and an outer x of 4 have depths 4 and -6: the share is 0.4, and the crossing lies at
    // 10.
    Vertex crossing = between(inner, outer, depthOf(inner) / (depthOf(inner) - depthOf(outer)));
    // Rounding may miss the limit slightly, so it is set exactly.
    crossing.at.*axis = limit;
    keep(crossing);
  }
}

}  // namespace engine
