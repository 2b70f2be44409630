// The ten kinds of ball, as the editor throws them.
#pragma once

#include <array>

#include "game/mechanics/BallKind.h"

namespace game {

// Four rows share this: normalBall, grenadeBall, painShot and grenadeShotGunBall. A change here
// changes how each of them flies and bounces.
inline constexpr Material plainBall{.density = 8, .bounce = 0.2f, .friction = 0.15f};
// For the two bouncy kinds: as dense as `plainBall`, with three times the bounce and far more
// friction.
inline constexpr Material rubberBall{.density = 8, .bounce = 0.6f, .friction = 10};

// Round bodies are a little smaller than their pictures: radius 3 is 6 across in a picture of 7.
// lazerBall is the exception, 7 across in a picture of 6, and its slightly negative gravity scale
// turns its weight upwards. painShot is the normal ball at two thirds: 7 becomes 14/3, radius 3
// becomes 2, and the force factor is 1/1.5. ironShotGunBall scatters with a force of 100 against
// 10 in the other scattering rows, in step with a density of 80 against 8.
inline constexpr auto editorBalls = std::to_array<BallDef>({
    {.kind = BallKind::hammer,
     .file = "Ball.png",
     .size = {15, 20},
     .polygon = hammerOutline,
     .material = {.density = 20, .bounce = 0.1f, .friction = 0.15f},
     .forceFactor = 10,
     .tint = {.low = grey(110)}},
    {.kind = BallKind::normalBall, .file = "Ball.png", .size = {7, 7}, .radius = 3, .material = plainBall},
    {.kind = BallKind::ironBall,
     .file = "ironBall.png",
     .size = {10, 10},
     .radius = 4.5f,
     .material = {.density = 80, .bounce = 0, .friction = 0.5f},
     .forceFactor = 20,
     .pushedAtCentre = true},
    {.kind = BallKind::grenadeBall,
     .file = "grenade.png",
     .size = {7, 7},
     .radius = 3,
     .material = plainBall,
     .forceBias = -10,
     .tint = {.low = grey(210)}},
    {.kind = BallKind::painShot,
     .file = "Ball.png",
     .size = {14.0f / 3, 14.0f / 3},
     .radius = 2,
     .material = plainBall,
     .forceFactor = 1 / 1.5f,
     .scatter = Scatter{.offset = 2, .force = 10},
     .tint = {.low = grey(155), .high = grey(155)}},
    {.kind = BallKind::grenadeShotGunBall,
     .file = "grenade.png",
     .size = {7, 7},
     .radius = 3,
     .material = plainBall,
     .scatter = Scatter{.offset = 6, .force = 10},
     .tint = {.low = grey(210)}},
    {.kind = BallKind::bouncyBall,
     .file = "soccer_ball.png",
     .size = {7, 7},
     .radius = 3,
     .material = rubberBall,
     .forceBias = -10,
     .tint = {.low = {110, 0, 0}}},
    {.kind = BallKind::bouncyShotGunBall,
     .file = "soccer_ball.png",
     .size = {7, 7},
     .radius = 3,
     .material = rubberBall,
     .scatter = Scatter{.offset = 6, .force = 10},
     .tint = {.low = black}},
    {.kind = BallKind::ironShotGunBall,
     .file = "ironBall.png",
     .size = {10, 10},
     .radius = 4.5f,
     .material = {.density = 80, .bounce = 0, .friction = 10},
     .forceFactor = 12,
     .scatter = Scatter{.offset = 6, .force = 100}},
    {.kind = BallKind::lazerBall,
     .file = "Ball.png",
     .size = {6, 6},
     .radius = 3.5f,
     .material = {.density = 4, .bounce = 0.6f, .friction = 0},
     .gravityScale = -0.01f,
     .tint = {.low = {5, 200, 110}, .high = {5, 200, 110}},
     .alpha = 0.5f},
});

}  // namespace game
