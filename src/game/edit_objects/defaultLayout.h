// The stage that every visit of the editor starts from. A stage file only rearranges it.
#pragma once

#include "game/edit_objects/StageLayout.h"

namespace game {

// Planks are dynamic, unlike a BlockLayout's default of fixed, so gravity moves them while the
// coloured blocks stay pinned. Rotation and colour keep their defaults, 0 and white.
constexpr BlockLayout plank(std::string_view name, Vec2 at, Vec2 size) {
  return {.name = name, .at = at, .size = size, .type = BodyType::dynamic};
}

// The float literal matters: the height is about 65.33, where whole-number division would give 65.
// Positions are centres and y grows downwards, so a post at y 215 reaches from about 182.3 to
// 247.7. The beam above it, at y 170 and 14 high, ends at 177 and so hangs some 5 clear of the
// post. The upper posts at y 135 reach down to about 167.7, past that beam's top edge at 163. Side
// by side, the beams at x 322 and 426 share the strip from 373.5 to 374.5. Moving one plank
// therefore changes how the whole frame settles.
inline constexpr Vec2 thinPost{14, 196.0f / 3};

// The planks hang and overlap a little on purpose: the frame settles as the visit begins.
inline constexpr StageLayout defaultLayout{
    .camera = {.at = {50, 150}, .scale = {0.5f, 0.5f}},
    .pitcher = {.at = {100, 240},
                .touchCircle = {100, 250},
                .shotOrb = {100, 240},
                .mound = {207.5f, 267.5f}},
    .catcher = {.figure = {.at = {400, 150}, .type = BodyType::dynamic}},
    .batter = {.at = {420, 248}},
    .blocks = {{
        plank("wood1", {280, 215}, {24, 70}),
        plank("wood2", {373, 215}, thinPost),
        plank("wood3", {471, 215}, thinPost),
        plank("wood4", {322, 170}, {105, 14}),
        plank("wood5", {426, 170}, {105, 14}),
        plank("wood6", {283, 135}, thinPost),
        plank("wood7", {373, 135}, thinPost),
        plank("wood8", {471, 135}, thinPost),
        plank("wood9", {324, 82}, {105, 14}),
        plank("wood10", {422, 82}, {105, 14}),
        {.name = "myObject1", .at = {605, 135}, .size = {50, 50}, .color = {80, 10, 150}},
        {.name = "myObject2", .at = {685, 135}, .size = {50, 50}, .color = {10, 100, 100}},
        {.name = "myObject3", .at = {285, 45}, .size = {50, 50}, .color = {50, 200, 200}},
        {.name = "myObject4", .at = {365, 45}, .size = {50, 50}, .color = {250, 100, 100}},
        {.name = "myObject5", .at = {445, 45}, .size = {50, 50}, .color = {50, 200, 100}},
        {.name = "myObject6", .at = {525, 45}, .size = {50, 50}, .color = {250, 200, 0}},
        {.name = "myObject7", .at = {605, 45}, .size = {50, 50}, .color = {150, 20, 20}},
        {.name = "myObject8", .at = {685, 45}, .size = {50, 50}, .color = {250, 110, 50}},
        {.name = "myObjectV1", .at = {525, 120}, .size = {50, 20}, .color = {250, 120, 0}},
        {.name = "myObjectV2", .at = {525, 190}, .size = {50, 20}, .color = {80, 110, 120}},
        {.name = "myObjectH1", .at = {250, 155}, .size = {20, 50}, .color = {50, 110, 190}},
        {.name = "myObjectH2", .at = {250, 225}, .size = {20, 50}, .color = {220, 0, 90}},
    }},
    .background = {.from = {20, 50, 50}, .to = {200, 190, 150}},
};

}  // namespace game
