// Moves one display object by a fixed velocity, in pixels a frame, without the physics world.
#pragma once

#include "engine/scene/Scope.h"
#include "game/shell/config.h"

namespace game {

class MotionObject {
 public:
  explicit MotionObject(Scope& scope) : scope_(scope) {}
  ~MotionObject() { pause(); }
  MotionObject(const MotionObject&) = delete;
  MotionObject& operator=(const MotionObject&) = delete;

  // In place of any earlier one, and at rest.
  void addBody(Node& node) {
    body_ = node;
    velocity_ = {};
  }
  void setLinearVelocity(Vec2 velocity) { velocity_ = velocity; }

  void start() {
    if (listener_.isPending()) return;
    listener_ = scope_.onFrame([this] {
      if (body_) body_->moveBy(velocity_);
    });
  }
  void pause() { safeCancel(listener_); }

 private:
  Scope& scope_;
  Ref<Node> body_;
  Vec2 velocity_;
  Handle listener_;
};

namespace ParticlePhysics {
inline MotionObject createPhysics(Scope& scope) { return MotionObject(scope); }
}  // namespace ParticlePhysics

}  // namespace game
