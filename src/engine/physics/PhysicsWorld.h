// A scene's physics: 30 pixels to the metre, one fixed step a frame. Contacts are told to the nodes
// after the step, from a queue, so a listener may change or remove any body.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Body.h"

class b2World;

namespace engine {

// Keeps the world paused for as long as it is kept. The world runs only while nobody holds it, so
// closing one overlay cannot start it under another.
class PhysicsHold {
 public:
  PhysicsHold() = default;
  void release() { token_.reset(); }

 private:
  friend class PhysicsWorld;
  explicit PhysicsHold(std::shared_ptr<void> token) : token_(std::move(token)) {}

  std::shared_ptr<void> token_;
};

enum class Sleep { allowed, never };

// A distance joint's give. Without a frequency it is rigid.
struct Spring {
  float frequency = 0;
  float dampingRatio = 0;
};

struct JointInfo {
  enum class Kind { pivot, distance, wheel };

  Kind kind;
  const Node* first;
  Vec2 anchor;        // on the first body
  Vec2 secondAnchor;  // on the other
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Gravity is in m/s².
  void start(Vec2 gravity, Sleep sleep);
  [[nodiscard]] PhysicsHold hold() { return PhysicsHold(holds_); }
  bool isRunning() const { return started_ && holds_.use_count() == 1; }
  Vec2 gravity() const;

  // The body starts at rest where the node stands, in place of any body that the node had.
  Body& addBody(Node& node, const BodyDef& def = {});
  Body& addBody(Node& node, std::span<const Fixture> fixtures, BodyType type = BodyType::dynamic);

  // Anchors are points of the world. A joint ends with either of its bodies.
  void addPivot(Node& first, Node& second, Vec2 anchor);
  void addDistanceJoint(Node& first, Node& second, Vec2 firstAnchor, Vec2 secondAnchor, Spring spring = {});
  void addWheelJoint(Node& first, Node& second, Vec2 anchor, Vec2 axis);

  // Both in the order of their making.
  std::vector<const Body*> bodies() const;
  std::vector<JointInfo> joints() const;

  void advanceFrame();

 private:
  class ContactQueue;

  Body& makeBody(Node& node, const BodyDef& def, std::span<const Fixture> fixtures);
  void copyBodiesToNodes();

  std::unique_ptr<ContactQueue> contacts_;
  std::unique_ptr<b2World> world_;
  std::shared_ptr<void> holds_;
  bool started_ = false;
};

}  // namespace engine
