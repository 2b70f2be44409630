// The look of an embossed text: a dark edge, deepest above, and a gleam below, as if pressed in.
#pragma once

#include <array>
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine::embossing {

// A copy of the letters, which lies behind them.
struct Relief {
  Vec2 offset{};  // for a text of size 20
  Color color{};

  Vec2 offsetFor(float textSize) const { return offset * std::sqrt(textSize / 20); }

  // A copy in the letters' own shade would only smudge them, so it shows as far as it differs.
  Color colorBehind(Color letters) const {
    const auto brightness = [](Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    const float contrast = std::abs(brightness(color) - brightness(letters)) / 255;
    return {color.r, color.g, color.b, color.a * contrast * letters.a / 255};
  }
};

// They go all round, so that white letters can be read on white.
inline constexpr auto shadows = std::to_array<Relief>({
    {.offset = {-0.6f, -0.6f}, .color = grey(0, 170)},
    {.offset = {0.6f, -0.6f}, .color = grey(0, 150)},
    {.offset = {-0.6f, 0.6f}, .color = grey(0, 150)},
    {.offset = {0.6f, 0.6f}, .color = grey(0, 150)},
});
inline constexpr Relief gleam{.offset = {0.6f, 0.6f}, .color = grey(255, 235)};

}  // namespace engine::embossing
