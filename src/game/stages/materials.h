// What the stages are made of.
#pragma once

#include "engine/display/Shapes.h"
#include "engine/physics/BodyDef.h"
#include "game/shell/config.h"

namespace game {

// Meets everything but the blast circles. Ground of any other material is struck by them.
inline constexpr Filter groundFilter{.category = 2, .mask = 3};

inline constexpr Material groundBody{.density = 1, .bounce = 0, .friction = 0.5f, .filter = groundFilter};
inline constexpr Material woodBody{.density = 2.8f, .bounce = 0.2f, .friction = 0.1f};
inline constexpr Material lightWoodBody{.density = 0.8f, .bounce = 0.2f, .friction = 0.5f};
inline constexpr Material defaultMaterial{};
inline constexpr Material frictionless{.density = 1, .bounce = 0, .friction = 0};
inline constexpr Material prizeBody{.density = 0.01f, .bounce = 0.5f, .friction = 0.5f};

inline constexpr Stroke blackStroke{.color = black, .width = 1};
inline constexpr Stroke noStroke{};

}  // namespace game
