#include "game/shell/ParticlePhysics.h"
#include "game/shell/shapes/ShapeData.h"
#include "support/Sandbox.h"

namespace test {
namespace {

TEST(ShapeData, EachCallScalesTheModulesOwnValues) {
  const game::ShapeData doubled = game::catcher::physicsData(2);
  EXPECT_EQ(game::catcher::physicsData(3).get("catcherL")[0].polygon.corners()[0], (Vec2{6, 36}));
  EXPECT_EQ(doubled.get("catcherL")[0].polygon.corners()[0], (Vec2{4, 24}));
}

TEST(ShapeData, TheEditorsCatcherIsMirroredAboutHalfAPixel) {
  const game::ShapeData shapes = game::catcherForEdit::physicsData();
  ASSERT_EQ(shapes.get("catcherL").size(), 9);
  for (std::size_t i = 0; i < 9; ++i) {
    std::vector<Vec2> mirrored;
    for (const Vec2 corner : shapes.get("catcherL")[i].polygon.corners())
      mirrored.push_back({1 - corner.x, corner.y});
    EXPECT_THAT(mirrored, testing::UnorderedElementsAreArray(shapes.get("catcherR").at(i).polygon.corners()));
  }
}

TEST(MotionObject, MovesItsLatestBodyUntilPausedOrTheBodyIsGone) {
  Sandbox game;
  Rect& first = game.rect(Box::around({}, {10, 10}));
  Rect& second = game.rect(Box::around({}, {10, 10}));
  game::MotionObject motion = game::ParticlePhysics::createPhysics(game.scope());
  motion.start();
  game.frames(1);
  motion.addBody(first);
  motion.addBody(second);
  motion.setLinearVelocity({2, -1});
  game.frames(5);
  motion.pause();
  game.frames(5);
  EXPECT_EQ(first.position(), Vec2{});
  EXPECT_EQ(second.position(), (Vec2{10, -5}));

  // A body that is gone stops nothing: the motion object moves no other in its place and stays on the
  // frame, so the next body that it is given moves without a new start.
  motion.start();
  second.remove();
  game.frames(2);
  EXPECT_EQ(first.position(), Vec2{});
  motion.addBody(first);
  motion.setLinearVelocity({1, 3});
  game.frames(2);
  EXPECT_EQ(first.position(), (Vec2{2, 6}));
}

}  // namespace
}  // namespace test
