// The fills of the messages that flash up during play.
#pragma once

#include "engine/core/Color.h"
#include "game/shell/config.h"

namespace game {

inline constexpr Gradient orangeGradient{
    .from = {225, 220, 0}, .to = {255, 50, 5}, .direction = Gradient::Direction::up};
inline constexpr Gradient greenGradient{.from = {20, 210, 30}, .to = {250, 210, 220}};
inline constexpr Gradient redGradient{.from = {255, 0, 0}, .to = {155, 220, 55}};

}  // namespace game
