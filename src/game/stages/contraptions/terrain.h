// Hills: one large picture, with a frictionless body cut to its outline.
#pragma once

#include "game/stages/Stage.h"

namespace game {

struct Hills {
  std::string_view picture{};
  std::string_view body{};
};

inline constexpr Hills ground1{.picture = "assets/ground/ground1.png", .body = "ground1"};
inline constexpr Hills ground2{.picture = "assets/ground/ground2.png", .body = "ground2"};

void terrain(Stage& stage, const Hills& hills, Vec2 at, Color tint);

}  // namespace game
