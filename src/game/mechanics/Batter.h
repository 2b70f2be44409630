// A batter's swing. It changes only his picture: the rebound comes from his body's bounce.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/display/FrameAnimation.h"
#include "engine/scene/Scope.h"
#include "game/shell/config.h"

namespace game {

inline constexpr auto batterFrames = std::to_array<std::string_view>({"batter1.png", "batter2.png"});

struct SwingRule {
  std::string_view sound = "hulk.wav";
  std::span<const std::string_view> swingsAt{};  // a constant table of body names; empty for any body
};

// Names the two-frame picture "batter" and makes it swing whenever such a body touches it.
void batterSwing(Scope& scope, FrameAnimation& batter, const SwingRule& rule = {});

}  // namespace game
