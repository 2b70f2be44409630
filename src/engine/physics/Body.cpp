/*
 * Wraps a Box2D body for a node, taking pixels and degrees and giving Box2D metres and radians.
 * Node pushes its position and rotation in through placeAt(). Fixtures get their shape from a
 * radius, an outline or the node's size, in that order. applyForce() and sweepIfFast() share
 * forcePending_, which decides with the speed whether a bullet is swept.
 */
#include "engine/physics/Body.h"

#include <stdexcept>

#include "engine/display/Node.h"
#include "engine/physics/Units.h"
#include "engine/time/Duration.h"

namespace engine {
namespace {

// Box2D aborts on a polygon with no area to speak of, so a box is never thinner than this, in pixels.
constexpr float thinnestBox = 0.5f;

// Sweeping resting bullets shakes shelves down and costs eight times as much, so a bullet is swept
// only from this speed on: 2 pixels a step.
constexpr float sweepSpeed = 2 * framesPerSecond / pixelsPerMetre;

// Whether some three corners lie far enough apart, and off one line, for Box2D to make a hull of.
bool hasArea(std::span<const b2Vec2> corners) {
  for (const b2Vec2& a : corners) {
    for (const b2Vec2& b : corners) {
      for (const b2Vec2& c : corners) {
        const float longest = std::max({(b - a).Length(), (c - a).Length(), (c - b).Length()});
        // The cross product over the longest side is the triangle's height: corners (0, 0), (2, 0)
        // and (0, 1) give 2 / 2.24, about 0.89. It is negative for clockwise corners, but the
        // loops try every order, so either winding passes.
        if (b2Cross(b - a, c - a) > longest * b2_linearSlop) return true;
      }
    }
  }
  return false;
}

b2PolygonShape shapeOf(const Polygon& polygon) {
  std::array<b2Vec2, Polygon::maxCorners> storage{};
  const std::span corners(storage.data(), polygon.corners().size());
  std::ranges::transform(polygon.corners(), corners.begin(), toMetres);
  // Thrown before Set(), which would abort on such corners instead of reporting them.
  if (!hasArea(corners)) throw std::invalid_argument("a body's outline has no area");
  b2PolygonShape shape;
  shape.Set(corners.data(), static_cast<int>(corners.size()));
  return shape;
}

}  // namespace

// Box2D destroys the fixtures along with the body. It allows this only between steps, while the
// world is unlocked.
Body::~Body() { body_.GetWorld()->DestroyBody(&body_); }

BodyType Body::type() const {
  if (body_.GetType() == b2_staticBody) return BodyType::fixed;
  return body_.GetType() == b2_kinematicBody ? BodyType::kinematic : BodyType::dynamic;
}

void Body::setType(BodyType type) {
  if (type == BodyType::fixed) return body_.SetType(b2_staticBody);
  body_.SetType(type == BodyType::kinematic ? b2_kinematicBody : b2_dynamicBody);
}

bool Body::isActive() const { return body_.IsEnabled(); }

void Body::setActive(bool active) { body_.SetEnabled(active); }

float Body::gravityScale() const { return body_.GetGravityScale(); }

void Body::setGravityScale(float scale) { body_.SetGravityScale(sane(scale)); }

Vec2 Body::linearVelocity() const { return toPixels(body_.GetLinearVelocity()); }

void Body::setLinearVelocity(Vec2 velocity) { body_.SetLinearVelocity(toMetres(velocity)); }

void Body::setAngularVelocity(float degreesPerSecond) {
  body_.SetAngularVelocity(sane(toRadians(degreesPerSecond)));
}

void Body::stop() {
  setLinearVelocity({});
  setAngularVelocity(0);
}

void Body::applyForce(Vec2 force, Vec2 at) {
  // The last argument wakes a sleeping body, which would otherwise not respond to the force.
  body_.ApplyForce(toBox2d(force), toMetres(at), true);
  // A force becomes velocity only during the step, so the speed that sweepIfFast() reads does not
  // show it yet.
  forcePending_ = true;
}

// The force acts at the node's position. If the fixtures put the centre of mass elsewhere, it also
// turns the body.
void Body::applyForce(Vec2 force) { applyForce(force, node_.position()); }

void Body::addFixture(Fixture fixture) {
  b2CircleShape circle;
  b2PolygonShape polygon;
  if (fixture.radius > 0) {
    circle.m_radius = sane(fixture.radius / pixelsPerMetre);
  } else if (fixture.polygon.empty()) {
    const Vec2 size{std::max(sane(node_.size().x), thinnestBox), std::max(sane(node_.size().y), thinnestBox)};
    fixture.polygon = Polygon::box(size);
    // SetAsBox() takes half the width and half the height.
    polygon.SetAsBox(toMetres(size / 2).x, toMetres(size / 2).y);
  } else {
    polygon = shapeOf(fixture.polygon);
  }

  b2FixtureDef definition;
  definition.shape = fixture.radius > 0 ? static_cast<b2Shape*>(&circle) : &polygon;
  definition.density = fixture.material.density;
  definition.restitution = fixture.material.bounce;
  definition.friction = fixture.material.friction;
  definition.filter.categoryBits = fixture.material.filter.category;
  definition.filter.maskBits = fixture.material.filter.mask;
  definition.isSensor = fixture.sensor;
  // Box2D copies the shape, so the local circle and polygon may go out of scope.
  body_.CreateFixture(&definition);
  fixtures_.push_back(fixture);
}

void Body::placeAt(Vec2 position, float rotation) {
  body_.SetTransform(toMetres(position), sane(toRadians(rotation)));
  // SetTransform() does not wake a body, so without this a sleeping one would hang where it was
  // put. Its velocity is kept.
  body_.SetAwake(true);
}

void Body::sweepIfFast() {
  if (bullet_)
    body_.SetBullet(forcePending_ || body_.GetLinearVelocity().LengthSquared() >= sweepSpeed * sweepSpeed);
  // Cleared for bodies that are not bullets too, so a force counts for one call only.
  forcePending_ = false;
}

}  // namespace engine
