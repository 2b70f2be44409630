// What everything on screen is made of: convex four-cornered pieces, in the screen's pixels.
#pragma once

#include <array>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

struct Vertex {
  Vec2 at{};
  Color color{};
  Vec2 inTexture{};  // as a fraction of its size

  friend bool operator==(const Vertex&, const Vertex&) = default;
};

// Its corners go round it, either way.
using Quad = std::array<Vertex, 4>;

Box boundsOf(const Quad& quad);

// The part of a quad that lies inside a box: a convex outline, empty if nothing is left. Cutting
// here spares the device both the hidden pixels and coordinates too large for it.
class ClippedQuad {
 public:
  ClippedQuad(const Quad& quad, const Box& box);

  std::span<const Vertex> corners() const { return {corners_.data(), count_}; }

 private:
  // Keeps the side of `limit` that `direction` (1 or -1) points to.
  void cut(float Vec2::*axis, float limit, float direction);

  // Each of the four cuts adds a corner at most.
  std::array<Vertex, 8> corners_;
  std::size_t count_;
};

}  // namespace engine
