// The ten kinds of projectile as the play scene throws them.
#pragma once

#include <array>

#include "game/mechanics/BallKind.h"

namespace game {

// Four kinds share this body, so a change here alters them all. Mass also depends on area:
// painShot with radius 2 has about 4/9 of the mass of a ball with radius 3.
inline constexpr Material plainBallBody{.density = 8, .bounce = 0.2f, .friction = 0.15f};
// Ten times the plain density. With radius 4.5 instead of 3 the area is 2.25 times as large, so an
// iron ball has about 22.5 times the mass of a plain one. Both iron kinds carry a forceFactor of
// 20, which belongs with this density.
inline constexpr Material ironBallBody{.density = 80, .bounce = 0.2f, .friction = 1.5f};
// The density is the plain one, so at the same radius only bounce and friction set these balls
// apart.
inline constexpr Material bouncyBallBody{.density = 8, .bounce = 0.6f, .friction = 10};

// Fields left out keep BallDef's defaults, and those given must stay in its declared order. The
// hammer has an outline in place of a radius. The painShot is the normal ball at two thirds: size
// 7 becomes 14/3 and radius 3 becomes 2.
inline constexpr auto playBalls = std::to_array<BallDef>({
    {.kind = BallKind::hammer,
     .file = "Ball.png",
     .size = {15, 20},
     .polygon = hammerOutline,
     .material = {.density = 20, .bounce = 0.1f, .friction = 0.15f},
     .forceFactor = 10},
    {.kind = BallKind::normalBall,
     .file = "Ball.png",
     .size = {7, 7},
     .radius = 3,
     .material = plainBallBody},
    {.kind = BallKind::ironBall,
     .file = "ironBall.png",
     .size = {10, 10},
     .radius = 4.5f,
     .material = ironBallBody,
     .forceFactor = 20,
     .pushedAtCentre = true},
    {.kind = BallKind::grenadeBall,
     .file = "grenade.png",
     .size = {7, 7},
     .radius = 3,
     .material = plainBallBody,
     .forceBias = -10,
     .tint = {.low = grey(210)}},
    {.kind = BallKind::painShot,
     .file = "Ball.png",
     .size = {14.0f / 3, 14.0f / 3},
     .radius = 2,
     .material = plainBallBody,
     .forceFactor = 1 / 1.5f,
     .scatter = Scatter{.offset = 2, .force = 10},
     .tint = {.low = grey(155), .high = grey(155)}},
    {.kind = BallKind::grenadeShotGunBall,
     .file = "grenade.png",
     .size = {7, 7},
     .radius = 3,
     .material = plainBallBody,
     .scatter = Scatter{.offset = 6, .force = 10},
     .tint = {.low = {10, 10, 110}}},
    {.kind = BallKind::bouncyBall,
     .file = "ironBall.png",
     .size = {7, 7},
     .radius = 3,
     .material = bouncyBallBody,
     .forceBias = -10,
     .tint = {.low = {110, 0, 0}}},
    {.kind = BallKind::bouncyShotGunBall,
     .file = "ironBall.png",
     .size = {7, 7},
     .radius = 3,
     .material = bouncyBallBody,
     .scatter = Scatter{.offset = 6, .force = 10},
     .tint = {.low = {0, 100, 0}}},
    {.kind = BallKind::ironShotGunBall,
     .file = "ironBall.png",
     .size = {10, 10},
     .radius = 4.5f,
     .material = ironBallBody,
     .forceFactor = 20,
     .scatter = Scatter{.offset = 6, .force = 100},
     .tint = {.low = {110, 0, 0}}},
    {.kind = BallKind::lazerBall,
     .file = "ironBall.png",
     .size = {6, 6},
     .radius = 3.5f,
     .material = {.density = 14, .bounce = 0.6f, .friction = 0.2f},
     .gravityScale = -0.01f,
     .forceFactor = 3,
     .tint = {.low = {5, 200, 110}, .high = {5, 200, 110}},
     .alpha = 0.5f},
});

}  // namespace game
