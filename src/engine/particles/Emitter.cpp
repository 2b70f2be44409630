/*
 * Runs particles as Image nodes in the parent group. The constructor hooks update() to the scope's
 * frames, and start() sets the place and restarts the emission clock. Each update() first ages and
 * moves the particles that are out, then drops the spent ones, then emits those now due. A new
 * particle thus stays at its birthplace until the next frame.
 */
#include "engine/particles/Emitter.h"

#include <algorithm>

namespace engine {
namespace {

// Clockwise from straight up.
Vec2 headingOf(float degrees) { return {std::sin(toRadians(degrees)), -std::cos(toRadians(degrees))}; }

// Rounded up, so that the first particle comes at once.
long emittedAfter(const Emission& emission, long frames) {
  // At 60 frames a second and a rate of 20, one frame gives (20 + 59) / 60 = 1, three give 119 /
  // 60 = 1 and four give 139 / 60 = 2. Past the emission time the count stands still.
  return (emission.rate * std::min(frames, framesIn(emission.time)) + framesPerSecond - 1) / framesPerSecond;
}

Color shifted(Color color, Color change) {
  const auto channel = [](float value, float perSecond) {
    // Channels run from 0 to 255 and stop at either end. Alpha is left to the picture's own
    // fading.
    return std::clamp(value + perSecond * secondsPerFrame, 0.0f, 255.0f);
  };
  return {channel(color.r, change.r), channel(color.g, change.g), channel(color.b, change.b), color.a};
}

}  // namespace

// The listener holds `this`, so the emitter must stay where it is until its destructor cancels the
// listener.
Emitter::Emitter(Scope& scope, std::span<const Emission> emissions)
    : random_(scope.random), emissions_(emissions), listener_(scope.onFrame([this] { update(); })) {}

void Emitter::start(Group& parent, Vec2 at) {
  parent_ = parent;
  position_ = at;
  framesSinceStart_ = 0;
}

void Emitter::update() {
  for (Particle& particle : particles_) {
    if (particle.picture && !advance(particle)) particle.picture->remove();
  }
  // remove() empties the Ref, so this drops spent particles as well as those whose picture was
  // removed from elsewhere.
  std::erase_if(particles_, [](const Particle& particle) { return !particle.picture; });

  if (!parent_) return;
  for (const Emission& emission : emissions_) {
    // What falls due is the growth of the running total, so fractions of a particle carry over
    // between frames.
    const long due =
        emittedAfter(emission, framesSinceStart_ + 1) - emittedAfter(emission, framesSinceStart_);
    for (long i = 0; i < due; ++i) emit(emission.type);
  }
  ++framesSinceStart_;
}

void Emitter::emit(const ParticleType& type) {
  const auto varied = [this](float start, float variation) { return start + random_.real(0, variation); };
  // A variation of 90 gives directions from -45 to 45 degrees.
  const float direction = varied(-type.directionVariation / 2, type.directionVariation);
  const float speed = varied(type.velocityStart, type.velocityVariation);
  // Where a particle is born around the emitter has no bearing on which way it flies.
  const Vec2 bearing = headingOf(varied(0, 360));
  const float distance = varied(0, type.emissionRadius);
  const float scale = varied(type.scaleStart, type.scaleVariation);
  auto& picture = parent_->add<Image>({
      .file = type.imagePath,
      .size = type.imageSize,
      .at = position_ + bearing * distance,
      .alpha = std::min(varied(type.alphaStart, type.alphaVariation), 1.0f),
      .rotation = type.autoOrientation ? direction : varied(0, type.rotationVariation),
      .scale = {scale, scale},
      .blend = type.blendMode,
  });
  // The particle keeps a pointer to its type, so the emissions table must outlive it.
  particles_.push_back({&type, picture, headingOf(direction), speed});
}

bool Emitter::advance(Particle& particle) {
  const ParticleType& type = *particle.type;
  Image& picture = *particle.picture;
  ++particle.age;
  const bool fading = particle.age >= framesIn(type.fadeOutDelay);
  const bool shrinking = type.scaleOutSpeed != 0 && particle.age >= framesIn(type.scaleOutDelay);
  // Speeds are added, so a type that fades out needs a negative fadeOutSpeed, and one that shrinks
  // a negative scaleOutSpeed.
  const float alpha = picture.alpha() + (fading ? type.fadeOutSpeed : type.fadeInSpeed) * secondsPerFrame;
  const float scale =
      picture.scale().x + (shrinking ? type.scaleOutSpeed : type.scaleInSpeed) * secondsPerFrame;
  // Alpha counts only while fading out, since a particle that fades in may start at 0.
  if (particle.age >= framesIn(type.lifeTime) || (fading && alpha <= 0) || scale <= 0) return false;

  // The change applies per frame, without secondsPerFrame. The floor of 0 keeps a slowed particle
  // from flying backwards.
  particle.speed = std::max(particle.speed + type.velocityChange, 0.0f);
  picture.moveBy(particle.heading * particle.speed * secondsPerFrame);
  if (!type.autoOrientation) picture.setRotation(picture.rotation() + type.rotationChange * secondsPerFrame);
  picture.setAlpha(std::min(alpha, 1.0f));
  picture.setScale(scale);
  picture.setFill(shifted(picture.fill().top, type.colorChange));
  return true;
}

}  // namespace engine
