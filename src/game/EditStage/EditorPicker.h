// The ball picker as the editor shows it, and the button that opens it.
#pragma once

#include "engine/widgets/PushButton.h"
#include "game/mechanics/BackPackMenu.h"

namespace game {

inline constexpr BackPackMenu::Look editorPicker{
    .x = 50,
    .labels = {{
        {.text = "Normal Ball", .topLeft = Vec2{120, 127}},
        {.text = "Iron Ball", .topLeft = Vec2{228, 127}},
        {.text = "Grenade", .topLeft = Vec2{330, 127}},
        {.text = "Pain Shot", .topLeft = Vec2{124, 187}},
        {.text = "Demolisher", .topLeft = Vec2{220, 187}},
        {.text = "Bouncy Ball", .topLeft = Vec2{320, 188}},
        {.text = "Bouncy Shot", .topLeft = Vec2{118, 247}},
        {.text = "Destroyer", .topLeft = Vec2{224, 247}},
        {.text = "Lazer Ball", .topLeft = Vec2{320, 247}},
    }},
    .bouncyFile = "soccer_ball.png",
    .painShotSpacing = 20,
    .normalBallShift = -2,
    .laserOrbTint = {5, 184, 211, 155},
    .lockTint = {255, 54, 51},
};

// In the side panel, where it stays on screen during a pause.
inline constexpr PushButton::Def backPackBtn{
    .file = "backpack.png", .size = {30, 30}, .pressedSize = {39, 30}, .at = {355, 24}};

}  // namespace game
