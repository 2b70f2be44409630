// The play scene's values for the mechanics that it shares with the editor.
#pragma once

#include <array>

#include "game/mechanics/Blast.h"
#include "game/mechanics/Camera.h"
#include "game/mechanics/LaserTrail.h"
#include "game/mechanics/Throw.h"

namespace game::PlayRules {

// At 0.1 a step, the close view's scale of 1 and the wide view's 0.4 lie six steps apart.
inline constexpr Camera::Rules camera{
    .cameraBounds = {.XMin = 200, .YMin = 1500, .XMax = 1600, .YMax = 1100},
    .closeView = {.position = Vec2{0, 0}, .scale = 1, .layerScales = closeLayers, .layersFollow = true},
    .wideView = {.position = Vec2{180, 100},
                 .scale = 0.4f,
                 .layerScales = distantLayers,
                 .layersFollow = true},
    .stepScale = 0.1,
    .stepShift = {-30, -30},
    .stepLayerScale = 0.005f,
};

inline constexpr auto pitcherFrames = std::to_array<std::string_view>(
    {"Pitcher1.png", "Pitcher2.png", "Pitcher3.png", "Pitcher4.png", "Pitcher5.png"});

// At the full power of 500 the orb's factor gives 500 × 0.005 = 2.5 and the arrow's 500 × 0.0035 =
// 1.75, so a higher maxPower also means larger drawings unless both factors are lowered.
inline constexpr Pitcher::Look pitcher{
    .frames = pitcherFrames,
    .size = {62.5f, 62.8125f},
    .home = {90, 238},
    .circleAt = {110, 250},
    .circleRadius = 140,
    .orbTint = {10, 210, 220},
    .arrowAlpha = 0.7f,
    .arrowRestRotation = 90,
    .maxPower = 500,
    .orbScalePerPower = 0.005f,
    .arrowScalePerPower = 0.0035f,
};

inline constexpr Throw::Rules throwing{
    .followThroughFrame = 4,
    .noAmmoFont = Font::domBold,
    .recallsHammer = true,
    .pansWhileAiming = true,
};

// The circles meet ordinary bodies and each other, and pass through ordinary ground.
inline constexpr Filter blastFilter{.category = 4, .mask = 5};
// The filter's mask of 5 is 4 + 1. The 4 is the circles' own category; without it they would pass
// through each other.
inline constexpr Blast::Rules blast{
    .material = {.density = 20.5f, .bounce = 0, .friction = 1, .filter = blastFilter},
};

// Both colour sets keep the joints fainter than the segments, with alpha 30 and 10 against 70.
inline constexpr LaserTrail::Rules laserTrail{
    .width = 3,
    .colors = {.segment = {0, 255, 125, 70}, .joint = {0, 225, 255, 30}},
    .outOfAmmoColors = LaserTrail::Colors{.segment = {255, 50, 0, 70}, .joint = {255, 0, 0, 10}},
    .standingPieces = 60,
};

}  // namespace game::PlayRules
