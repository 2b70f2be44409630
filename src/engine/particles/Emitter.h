// Gives off particles for a moment after each start, and moves them every frame until they are
// spent. They are pictures in the group that the emitter was started in, on screen or off.
#pragma once

#include <span>
#include <vector>

#include "engine/particles/ParticleType.h"
#include "engine/scene/Scope.h"

namespace engine {

class Emitter {
 public:
  // `emissions` is a constant table.
  Emitter(Scope& scope, std::span<const Emission> emissions);
  ~Emitter() { safeCancel(listener_); }
  Emitter(const Emitter&) = delete;
  Emitter& operator=(const Emitter&) = delete;

  // Starting again moves the emitter. The particles already out fly on.
  void start(Group& parent, Vec2 at);

 private:
  struct Particle {
    const ParticleType* type;
    Ref<Image> picture;
    Vec2 heading;
    float speed;
    long age = 0;  // in frames
  };

  void update();
  void emit(const ParticleType& type);
  // Answers whether the particle lives on.
  static bool advance(Particle& particle);

  Random& random_;
  std::span<const Emission> emissions_;
  Ref<Group> parent_;
  Vec2 position_;
  long framesSinceStart_ = 0;
  std::vector<Particle> particles_;
  Handle listener_;
};

}  // namespace engine
