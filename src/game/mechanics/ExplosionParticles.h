// The smoke, sparks and fire of an explosion.
#pragma once

#include <array>

#include "engine/particles/ParticleType.h"
#include "game/shell/config.h"

namespace game {

// The slowest part to clear: a puff has 5000 ms to live, against 1000 for a spark and 300 for a
// fireball.
inline constexpr ParticleType explosionSmoke{
    .imagePath = "gfx/smoke1_light_dark.png",
    .imageSize = {64, 64},
    .directionVariation = 360,
    .velocityVariation = 50,
    .rotationVariation = 360,
    .rotationChange = 30,
    .fadeInSpeed = 1.5f,
    .fadeOutSpeed = -0.5f,
    .fadeOutDelay = 500ms,
    .scaleStart = 0.5f,
    .scaleVariation = 0.5f,
    .scaleInSpeed = 1,
    .emissionRadius = 30,
    .lifeTime = 5000ms,
};

// The one type here that asks for additive blending, which brightens what lies beneath, so sparks
// that overlap glow.
inline constexpr ParticleType explosionSparks{
    .imagePath = "gfx/spark_with_trail2.png",
    .imageSize = {32, 32},
    .directionVariation = 360,
    .velocityStart = 150,
    .velocityVariation = 100,
    .velocityChange = -1,
    .rotationVariation = 360,
    .autoOrientation = true,
    .alphaStart = 0.2f,
    .alphaVariation = 0.5f,
    .fadeOutSpeed = -0.75f,
    .scaleStart = 1.5f,
    .scaleVariation = 1,
    .scaleInSpeed = 1,
    .scaleOutSpeed = -1,
    .lifeTime = 1000ms,
    .blendMode = Blend::add,
};

// Its starting speed of 50 is a third of the sparks' 150. Blue falls fastest and red slowest, so
// the tint shifts towards red with age.
inline constexpr ParticleType fireballSlow{
    .imagePath = "gfx/fireball_medium.png",
    .imageSize = {64, 64},
    .directionVariation = 360,
    .velocityStart = 50,
    .velocityVariation = 25,
    .velocityChange = -2,
    .rotationVariation = 360,
    .rotationChange = 20,
    .alphaVariation = 0.25f,
    .fadeInSpeed = 2,
    .fadeOutSpeed = -0.75f,
    .fadeOutDelay = 500ms,
    .scaleStart = 0.1f,
    .scaleVariation = 0.2f,
    .scaleInSpeed = 1.5f,
    .emissionRadius = 5,
    .lifeTime = 300ms,
    .colorChange = {-25, -50, -75, 0},
};

// Sparks come in one burst of 50 ms, while fire goes on for 400 and smoke for 500. If all start
// together, the last puff can last until 5500 ms, its own 5000 after the final 500.
inline constexpr auto explosionEmissions = std::to_array<Emission>({
    {.type = explosionSmoke, .rate = 20, .time = 500ms},
    {.type = explosionSparks, .rate = 200, .time = 50ms},
    {.type = fireballSlow, .rate = 30, .time = 400ms},
});

}  // namespace game
