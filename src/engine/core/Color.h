// Colours and fills. Channels run from 0 to 255 and may hold fractions.
#pragma once

namespace engine {

struct Color {
  float r = 255;
  float g = 255;
  float b = 255;
  float a = 255;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color grey(float level, float alpha = 255) { return {level, level, level, alpha}; }

// `from` at a share of 0, `to` at 1.
constexpr Color mix(Color from, Color to, float share) {
  const auto between = [share](float a, float b) { return a + (b - a) * share; };
  return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

inline constexpr Color white = grey(255);
inline constexpr Color black = grey(0);
inline constexpr Color transparent = grey(0, 0);

// A vertical blend of two colours. "Down" puts `from` at the top, "up" at the bottom.
struct Gradient {
  enum class Direction { down, up };

  Color from{};
  Color to{};
  Direction direction = Direction::down;
};

// What a shape is filled with: one colour or a gradient.
struct Paint {
  Color top{};
  Color bottom{};

  constexpr Paint() = default;
  constexpr Paint(Color color) : top(color), bottom(color) {}
  constexpr Paint(float r, float g, float b, float a = 255) : Paint(Color{r, g, b, a}) {}
  constexpr Paint(const Gradient& gradient)
      : top(gradient.direction == Gradient::Direction::down ? gradient.from : gradient.to),
        bottom(gradient.direction == Gradient::Direction::down ? gradient.to : gradient.from) {}

  constexpr bool isTransparent() const { return top.a <= 0 && bottom.a <= 0; }

  friend constexpr bool operator==(const Paint&, const Paint&) = default;
};

}  // namespace engine
