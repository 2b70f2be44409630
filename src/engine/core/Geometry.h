// Points and boxes, in content pixels with y growing downward. Angles are degrees, clockwise.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
};

inline float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline Vec2 rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }
inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

constexpr float toRadians(float degrees) { return static_cast<float>(degrees * std::numbers::pi / 180); }
constexpr float toDegrees(float radians) { return static_cast<float>(radians * 180.0 / std::numbers::pi); }

// An upright rectangle, given by its top-left corner.
struct Box {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;

  static constexpr Box around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  static constexpr Box between(Vec2 topLeft, Vec2 bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  }

  constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
  constexpr float right() const { return left + width; }
  constexpr float bottom() const { return top + height; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {left + width / 2, top + height / 2}; }
  constexpr bool contains(Vec2 p) const {
    return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom();
  }
  constexpr bool overlaps(const Box& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
  }

  friend constexpr bool operator==(const Box&, const Box&) = default;
};

// Empty where the two do not overlap.
constexpr Box intersection(const Box& a, const Box& b) {
  return Box::between({std::max(a.left, b.left), std::max(a.top, b.top)},
                      {std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())});
}

// The smallest box around both. An empty box counts for nothing.
constexpr Box enclosure(const Box& a, const Box& b) {
  if (a.isEmpty() || b.isEmpty()) return a.isEmpty() ? b : a;
  return Box::between({std::min(a.left, b.left), std::min(a.top, b.top)},
                      {std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())});
}

// What is left of `box` above, below, left and right of a hole in it. Some may be empty.
constexpr std::array<Box, 4> around(const Box& hole, const Box& box) {
  return {Box::between({box.left, box.top}, {box.right(), hole.top}),
          Box::between({box.left, hole.bottom()}, {box.right(), box.bottom()}),
          Box::between({box.left, hole.top}, {hole.left, hole.bottom()}),
          Box::between({hole.right(), hole.top}, {box.right(), hole.bottom()})};
}

// Where `part` lies if `whole` reaches from (0, 0) to (1, 1).
constexpr Box inFractionsOf(const Box& whole, const Box& part) {
  return Box::between(
      {(part.left - whole.left) / whole.width, (part.top - whole.top) / whole.height},
      {(part.right() - whole.left) / whole.width, (part.bottom() - whole.top) / whole.height});
}

}  // namespace engine
