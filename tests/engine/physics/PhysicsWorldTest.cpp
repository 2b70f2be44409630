/*
 * Checks the physics world in pixels against figures worked out by hand in metres, kilograms and
 * seconds. The fixture starts the world with a downward pull of 6 m/s² and no sleeping, and a
 * helper gives each rect a body. Tests then step the sandbox and read positions, speeds or
 * contacts.
 */
#include <limits>

#include "support/Sandbox.h"

namespace test {
namespace {

class Physics : public testing::Test {
 protected:
  Physics() { physics.start({0, 6}, Sleep::never); }

  Rect& box(Vec2 at, Vec2 size, const BodyDef& body = {}) {
    Rect& rect = game.rect(Box::around(at, size));
    physics.addBody(rect, body);
    return rect;
  }

  Sandbox game;
  PhysicsWorld& physics = game.scope().physics;
};

TEST_F(Physics, CountsThirtyPixelsToTheMetreWhateverTheCamera) {
  game.view().setScale(0.4f);
  // 30 px are 1 m, so the square has an area of 1 m² and a mass of 1 kg. 60 N for a step of 1/60 s
  // give it 1 m/s, or 30 px in the second that follows.
  Rect& kilogram = box({0, 0}, {30, 30});
  kilogram.body()->applyForce({60, 0});  // for one step: 1 m/s
  game.wait(1s);
  EXPECT_NEAR(kilogram.x(), 30, 0.01);
  EXPECT_NEAR(kilogram.body()->linearVelocity().y, 6 * 30, 0.01);
}

TEST_F(Physics, RunsOnlyWhileNobodyHoldsIt) {
  Rect& falling = box({0, 0}, {10, 10});
  PhysicsHold panel = physics.hold();
  PhysicsHold picker = physics.hold();
  picker.release();
  // One of the two holds is left, so nothing may fall yet.
  game.frames(10);
  EXPECT_EQ(falling.y(), 0);
  panel.release();
  game.frames(10);
  EXPECT_GT(falling.y(), 0);
}

TEST_F(Physics, ABodyThatATweenHoldsGathersNoSpeed) {
  Rect& held = box({0, 0}, {10, 10});
  game.scope().tweens.to(held, {.position = Vec2{100, -50}}, 2s);
  game.wait(2s);
  EXPECT_NEAR(held.y(), -50, 0.1);
  // Free fall would reach 360 px/s in 2 s. A single step of gravity adds 3 px/s, so the limit of 4
  // leaves room for one step and no more.
  EXPECT_LT(length(held.body()->linearVelocity()), 4);
}

TEST_F(Physics, AFastBulletStrikesAThinLoosePlankFromItsFirstStep) {
  Rect& plank = box({20, 0}, {2, 100});
  Rect& bullet = box({0, 0}, {4, 4}, {.radius = 2, .bullet = true});
  bool struck = false;
  plank.onCollision([&](const Collision& hit) { struck = &hit.other == &bullet; });
  // The disc weighs about 0.014 kg, so the push sends it off at some 42 px a step. Without a check
  // along its path it would jump the plank, which is 2 px thick and 20 px away.
  bullet.body()->applyForce({70, 0});
  game.frames(3);
  EXPECT_TRUE(struck);
}

TEST_F(Physics, BothSidesHearOfAContactEvenIfTheFirstRemovesItself) {
  Rect& floor = box({0, 20}, {100, 10}, {.type = BodyType::fixed});
  Rect& crate = box({0, 0}, {10, 10});
  int heard = 0;
  for (Rect* rect : {&floor, &crate}) {
    rect->onCollision([rect, &heard](const Collision& hit) {
      // Both rects are 10 high, so each call adds 1. The second call still reads the size of the
      // node that the first one removed.
      heard += hit.other.size().y == 10;
      rect->remove();
    });
    rect->onPostCollision([](const PostCollision&) { ADD_FAILURE() << "a removed node heard a contact"; });
  }
  game.wait(1s);
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(physics.bodies().empty());
}

TEST_F(Physics, ReportsTheImpulseOfAContact) {
  box({0, 20}, {100, 10}, {.type = BodyType::fixed});
  float force = 0;
  box({0, 0}, {30, 30}, {.radius = 15}).onPostCollision([&](const PostCollision& press) {
    force = press.force;
  });
  game.wait(2s);
  // A radius of 15 px is half a metre, so the disc weighs π/4 kg. The last contact heard is the
  // one at rest, with an impulse of about 0.0785.
  EXPECT_NEAR(force, std::numbers::pi / 4 * 6 / 60, 1e-3);  // its weight, for one step
}

TEST_F(Physics, ADistanceJointGivesOnlyIfItHasAFrequency) {
  Rect& hook = box({0, 0}, {10, 10}, {.type = BodyType::fixed});
  // Sensors, so that two bodies in the same place don't push each other apart.
  Rect& rigid = box({0, 50}, {10, 10}, {.sensor = true});
  Rect& sprung = box({0, 50}, {10, 10}, {.sensor = true});
  physics.addDistanceJoint(hook, rigid, {0, 0}, {0, 50});
  physics.addDistanceJoint(hook, sprung, {0, 0}, {0, 50}, {.frequency = 1, .dampingRatio = 1});
  game.wait(5s);
  EXPECT_NEAR(rigid.y(), 50, 0.2);
  // A spring of 1 Hz sags by gravity over (2π)², here 180 / 39.5 or about 4.6 px. Full damping
  // lets it settle within the 5 s.
  EXPECT_NEAR(sprung.y(), 50 + 180 / (4 * std::numbers::pi * std::numbers::pi), 0.2);
}

TEST_F(Physics, KeepsDegenerateShapesAndWildNumbersFromAbortingTheProgram) {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  Rect& speck = box({0, 0}, {0.001f, 0});
  speck.setPosition({std::nanf(""), infinity});
  speck.setRotation(-infinity);
  speck.body()->applyForce({infinity, 0});
  // The three corners lie on one line and enclose no area.
  EXPECT_THROW(box({0, 0}, {10, 10}, {.polygon = {{0, 0}, {5, 5}, {10, 10}}}), std::invalid_argument);
  game.frames(10);
  EXPECT_TRUE(isFinite(speck.position()));
}

}  // namespace
}  // namespace test
