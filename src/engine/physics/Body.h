// A node's body. It lives in the node's own coordinates: the groups above are only a camera.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/BodyDef.h"

class b2Body;

namespace engine {

class Node;

class Body {
 public:
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  Node& node() const { return node_; }
  // Each has its radius or its polygon filled in.
  std::span<const Fixture> fixtures() const { return fixtures_; }
  bool isBullet() const { return bullet_; }

  BodyType type() const;
  void setType(BodyType type);
  // A body that is switched off touches nothing and stays where it is.
  bool isActive() const;
  void setActive(bool active);
  float gravityScale() const;
  void setGravityScale(float scale);

  Vec2 linearVelocity() const;  // pixels a second
  void setLinearVelocity(Vec2 velocity);
  void setAngularVelocity(float degreesPerSecond);
  void stop();

  // Newtons, acting for the next step, at a point of the world or at the picture's centre.
  void applyForce(Vec2 force, Vec2 at);
  void applyForce(Vec2 force);

 private:
  friend class Node;
  friend class PhysicsWorld;

  Body(Node& node, b2Body& body, bool bullet) : node_(node), body_(body), bullet_(bullet) {}
  void addFixture(Fixture fixture);
  void placeAt(Vec2 position, float rotation);
  void sweepIfFast();

  Node& node_;
  b2Body& body_;
  std::vector<Fixture> fixtures_;
  bool bullet_;
  bool forcePending_ = false;
};

}  // namespace engine
