// What a body is made of. Lengths are pixels about the centre of the body's picture.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/core/Geometry.h"

namespace engine {

enum class BodyType { fixed, kinematic, dynamic };  // `fixed` is a static body

// Two fixtures meet when each one's mask shares a bit with the other's category.
struct Filter {
  std::uint16_t category = 1;
  std::uint16_t mask = 0xffff;
};

struct Material {
  float density = 1;
  float bounce = 0.2f;
  float friction = 0.3f;
  Filter filter{};
};

// A convex outline of up to eight corners, in either winding.
class Polygon {
 public:
  static constexpr std::size_t maxCorners = 8;

  constexpr Polygon() = default;
  constexpr Polygon(std::initializer_list<Vec2> corners) {
    for (const Vec2 corner : corners) add(corner);
  }
  static constexpr Polygon box(Vec2 size) {
    const Vec2 half = size / 2;
    return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  }

  constexpr void add(Vec2 corner) { corners_.at(count_++) = corner; }
  constexpr bool empty() const { return count_ == 0; }
  constexpr std::span<const Vec2> corners() const { return {corners_.data(), count_}; }

 private:
  std::array<Vec2, maxCorners> corners_{};
  std::size_t count_ = 0;
};

// A circle if it has a radius, else its polygon, else the picture's unscaled rectangle.
struct Fixture {
  Material material{};
  float radius = 0;
  Polygon polygon{};
  bool sensor = false;
};

// A body of one fixture.
struct BodyDef {
  BodyType type = BodyType::dynamic;
  Material material{};
  float radius = 0;
  Polygon polygon{};
  bool sensor = false;
  bool bullet = false;
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0;
};

}  // namespace engine
