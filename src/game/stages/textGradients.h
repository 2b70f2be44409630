// The colours of the texts that reward the player.
#pragma once

#include "engine/core/Color.h"
#include "game/shell/config.h"

namespace game {

inline constexpr Gradient greenGradient{.from = {20, 210, 30}, .to = {250, 210, 220}};
inline constexpr Gradient orangeGradient{
    .from = {225, 220, 0}, .to = {255, 50, 5}, .direction = Gradient::Direction::up};

}  // namespace game
