// How one kind of particle looks and moves. Speeds and changes are per second unless said otherwise,
// and each variation adds a random amount from 0 up to itself.
#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/display/Image.h"
#include "engine/time/Duration.h"

namespace engine {

struct ParticleType {
  std::string_view imagePath{};
  Vec2 imageSize{};
  float directionVariation = 0;  // degrees, centred on straight up
  float velocityStart = 0;
  float velocityVariation = 0;
  float velocityChange = 0;  // per frame; a particle that slows down stops and stays
  float rotationVariation = 0;
  float rotationChange = 0;
  bool autoOrientation = false;  // its top leads the way, whatever the two values above
  float alphaStart = 0;
  float alphaVariation = 0;
  float fadeInSpeed = 0;  // until `fadeOutDelay`
  float fadeOutSpeed = 0;
  Duration fadeOutDelay{};
  float scaleStart = 1;
  float scaleVariation = 0;
  float scaleInSpeed = 0;  // until `scaleOutDelay`, or for life without a `scaleOutSpeed`
  float scaleOutSpeed = 0;
  Duration scaleOutDelay{};
  float emissionRadius = 0;  // born anywhere in a disc around the emitter
  Duration lifeTime{};
  Blend blendMode = Blend::normal;
  Color colorChange = transparent;
};

// A particle type attached to an emitter: so many a second, for so long after each start.
struct Emission {
  ParticleType type{};
  int rate = 0;
  Duration time{};
};

}  // namespace engine
