/*
 * Steps a Box2D world once a frame and carries its results to the nodes. Each `b2Body` made here
 * points through its user data to a `Body`, which the node owns and which leads back to that node.
 * During the step the contact queue only records events. Afterwards positions are copied to the
 * nodes, and only then are listeners called, so they see where the step left things and may change
 * the world freely.
 */
#include "engine/physics/PhysicsWorld.h"

#include <optional>
#include <stdexcept>

#include "engine/display/Node.h"
#include "engine/physics/Units.h"
#include "engine/time/Duration.h"

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Relies on `makeBody` having stored the address, so a body must be made there and its `Body` must
// never move in memory.
Body& bodyOf(b2Body& body) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D's way
  return *reinterpret_cast<Body*>(body.GetUserData().pointer);
}

JointInfo::Kind kindOf(const b2Joint& joint) {
  if (joint.GetType() == e_revoluteJoint) return JointInfo::Kind::pivot;
  return joint.GetType() == e_distanceJoint ? JointInfo::Kind::distance : JointInfo::Kind::wheel;
}

}  // namespace

// Box2D forbids changes while it steps, so its reports wait here. The nodes they point to stay in
// memory until the frame is over, even if a listener removes them.
class PhysicsWorld::ContactQueue : public b2ContactListener {
 public:
  // With both nodes listening, one touch queues two events, each seen from its own side.
  void BeginContact(b2Contact* contact) override {
    const auto [a, b] = nodesOf(*contact);
    if ((!a->collision_ && !b->collision_) || touchElsewhere(*contact)) return;
    if (a->collision_) events_.push_back({a, b, std::nullopt});
    if (b->collision_) events_.push_back({b, a, std::nullopt});
  }

  // Box2D calls this for every contact it solves, so bodies that rest on each other report on each
  // step, and several fixtures report separately. `force` is the largest normal impulse among the
  // contact's points: 2 and 5 give 5.
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
    const auto [a, b] = nodesOf(*contact);
    if (!a->postCollision_ && !b->postCollision_) return;
    float force = 0;
    for (int i = 0; i < impulse->count; ++i) force = std::max(force, impulse->normalImpulses[i]);
    if (a->postCollision_) events_.push_back({a, b, force});
    if (b->postCollision_) events_.push_back({b, a, force});
  }

  void deliver() {
    for (const auto& [node, other, force] : events_) {
      // Tested just before each call, since a listener called earlier in this loop may have
      // removed the node.
      if (node->isRemoved()) continue;
      // This asks whether a value is present, not whether it is above zero: an impulse of 0 still
      // goes to `postCollision_`.
      if (force) {
        node->postCollision_({*other, *force});
      } else {
        node->collision_({*other});
      }
    }
    events_.clear();
  }

 private:
  struct Event {
    Node* node;
    Node* other;
    std::optional<float> force;  // only after solving
  };

  static std::pair<Node*, Node*> nodesOf(b2Contact& contact) {
    return {&bodyOf(*contact.GetFixtureA()->GetBody()).node(),
            &bodyOf(*contact.GetFixtureB()->GetBody()).node()};
  }

  // A body of several fixtures is touched once, not once for each of them.
  static bool touchElsewhere(b2Contact& contact) {
    const b2Body* other = contact.GetFixtureA()->GetBody();
    // Box2D marks a contact as touching before it reports it. When a body of two fixtures lands on
    // a floor, the first contact finds no other and is told; the second finds the first and is
    // dropped.
    for (auto* edge = contact.GetFixtureB()->GetBody()->GetContactList(); edge; edge = edge->next) {
      if (edge->other == other && edge->contact != &contact && edge->contact->IsTouching()) return true;
    }
    return false;
  }

  std::vector<Event> events_;
};

// The world keeps a bare pointer to the queue. `contacts_` is declared before `world_`, so the
// queue is destroyed after it. `holds_` is a token whose owners are counted: a count of one means
// that nobody holds the world.
PhysicsWorld::PhysicsWorld()
    : contacts_(std::make_unique<ContactQueue>()),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      holds_(std::make_shared<char>()) {
  world_->SetContactListener(contacts_.get());
}

PhysicsWorld::~PhysicsWorld() {
  while (b2Body* body = world_->GetBodyList()) bodyOf(*body).node().removeBody();
}

// Gravity is already in metres, so it is cleaned by `toBox2d` but not divided by the pixel scale.
void PhysicsWorld::start(Vec2 gravity, Sleep sleep) {
  world_->SetGravity(toBox2d(gravity));
  world_->SetAllowSleeping(sleep == Sleep::allowed);
  started_ = true;
}

Vec2 PhysicsWorld::gravity() const { return {world_->GetGravity().x, world_->GetGravity().y}; }

Body& PhysicsWorld::addBody(Node& node, const BodyDef& def) {
  const Fixture fixture{
      .material = def.material, .radius = def.radius, .polygon = def.polygon, .sensor = def.sensor};
  return makeBody(node, def, {&fixture, 1});
}

Body& PhysicsWorld::addBody(Node& node, std::span<const Fixture> fixtures, BodyType type) {
  return makeBody(node, {.type = type}, fixtures);
}

// Throws before anything is changed. `fixtures` must not be the span of the body being replaced,
// as that body is gone before the span is read.
Body& PhysicsWorld::makeBody(Node& node, const BodyDef& def, std::span<const Fixture> fixtures) {
  if (node.isRemoved()) throw std::logic_error("a removed display object was given a body");
  node.removeBody();
  b2BodyDef definition;
  definition.position = toMetres(node.position());
  definition.angle = sane(toRadians(node.rotation()));
  definition.gravityScale = def.gravityScale;
  definition.linearDamping = def.linearDamping;
  definition.angularDamping = def.angularDamping;
  b2Body& made = *world_->CreateBody(&definition);

  node.body_.reset(new Body(node, made, def.bullet));
  Body& body = *node.body_;
  // Must be set before the world steps or its bodies are listed, since both go through `bodyOf`.
  made.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&body);
  body.setType(def.type);
  for (const Fixture& fixture : fixtures) body.addFixture(fixture);
  return body;
}

// Both nodes must already have bodies, standing where they should be joined: Box2D turns the
// world's anchor into a point on each from their present places.
void PhysicsWorld::addPivot(Node& first, Node& second, Vec2 anchor) {
  b2RevoluteJointDef joint;
  joint.Initialize(&first.body_->body_, &second.body_->body_, toMetres(anchor));
  world_->CreateJoint(&joint);
}

void PhysicsWorld::addDistanceJoint(Node& first, Node& second, Vec2 firstAnchor, Vec2 secondAnchor,
                                    Spring spring) {
  b2DistanceJointDef joint;
  joint.Initialize(&first.body_->body_, &second.body_->body_, toMetres(firstAnchor), toMetres(secondAnchor));
  // `Initialize` takes the present distance as the length and as both limits, so anchors 90 pixels
  // apart are held at 3 metres. A spring needs the limits opened, or it could not give. Its
  // stiffness depends on the masses, so the fixtures must be there first.
  if (spring.frequency > 0) {
    b2LinearStiffness(joint.stiffness, joint.damping, spring.frequency, spring.dampingRatio, joint.bodyA,
                      joint.bodyB);
    joint.minLength = 0;
    joint.maxLength = b2_maxFloat;
  }
  world_->CreateJoint(&joint);
}

void PhysicsWorld::addWheelJoint(Node& first, Node& second, Vec2 anchor, Vec2 axis) {
  // Only the direction counts, so it is not turned into metres: an axis of (0, 5) becomes (0, 1).
  b2Vec2 direction = toBox2d(axis);
  direction.Normalize();
  b2WheelJointDef joint;
  joint.Initialize(&first.body_->body_, &second.body_->body_, toMetres(anchor), direction);
  world_->CreateJoint(&joint);
}

std::vector<const Body*> PhysicsWorld::bodies() const {
  std::vector<const Body*> bodies;
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) bodies.push_back(&bodyOf(*body));
  std::ranges::reverse(bodies);  // Box2D lists the newest first
  return bodies;
}

std::vector<JointInfo> PhysicsWorld::joints() const {
  std::vector<JointInfo> joints;
  for (b2Joint* joint = world_->GetJointList(); joint; joint = joint->GetNext()) {
    joints.push_back({kindOf(*joint), &bodyOf(*joint->GetBodyA()).node(), toPixels(joint->GetAnchorA()),
                      toPixels(joint->GetAnchorB())});
  }
  std::ranges::reverse(joints);
  return joints;
}

void PhysicsWorld::advanceFrame() {
  if (!isRunning()) return;
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) bodyOf(*body).sweepIfFast();
  world_->Step(secondsPerFrame, velocityIterations, positionIterations);
  copyBodiesToNodes();
  contacts_->deliver();
}

void PhysicsWorld::copyBodiesToNodes() {
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
    // A body that is fixed or switched off is not moved by the step, so its node keeps its own
    // numbers.
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    Node& node = bodyOf(*body).node();
    node.position_ = toPixels(body->GetPosition());
    node.rotation_ = toDegrees(body->GetAngle());
  }
}

}  // namespace engine
