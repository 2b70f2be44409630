// Terrain has no friction, so only its shape keeps these two stages from sliding apart.
#include "support/TestGame.h"

namespace test {
namespace {

// Where the body that began at a point has got to.
const Node& startingAt(const TestGame& game, Vec2 start) {
  for (const Body* body : game.scope().physics.bodies()) {
    if (body->node().position() == start) return body->node();
  }
  throw std::runtime_error("no body starts there");
}

// Where a ball bounces off the ground, it bounces off the hills that the player sees.
TEST(Terrain, TheHillsAreDrawnOverTheirGround) {
  for (const auto& [stage, picture] : {std::pair{37, "ground2.png"}, {38, "ground1.png"}}) {
    SCOPED_TRACE(stage);
    TestGame game;
    game.stage(stage);
    const Sight hills = game.find(picture);
    const Transform toView = hills.node->toView();
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
    for (const Fixture& fixture : hills.node->body()->fixtures()) {
      for (const Vec2 corner : fixture.polygon.corners())
        (hills.box.contains(toView.apply(corner)) ? inside : outside).push_back(corner);
    }
    EXPECT_FALSE(inside.empty());
    EXPECT_THAT(outside, testing::IsEmpty());
  }
}

TEST(Terrain, Stage37sCatcherSettlesInHisHollowAndTheBlobInItsBowl) {
  TestGame game;
  game.stage(37);
  const Node& catcher = startingAt(game, {320, -50});
  const Node& blob = startingAt(game, {600, -200});
  game.wait(2s);
  const Vec2 settled = catcher.position();
  EXPECT_LT(length(settled - Vec2{320, -50}), 12);

  game.wait(28s);
  EXPECT_LT(length(catcher.position() - settled), 2);
  EXPECT_NEAR(catcher.rotation(), 0, 5);
  EXPECT_TRUE((Box{500, -80, 170, 160}).contains(blob.position()));
  EXPECT_EQ(game.status()->result, game::Outcome::none);
}

TEST(Terrain, Stage38sBridgeStandsUntilItIsHit) {
  TestGame game;
  game.stage(38);
  const Node& catcher = startingAt(game, {880, 210});
  const std::vector<Node*> timbers = game.bodies("wood");
  ASSERT_EQ(timbers.size(), 4u);
  std::vector<Vec2> built;
  built.reserve(timbers.size());
  for (const Node* timber : timbers) built.push_back(timber->position());

  game.wait(30s);
  // The plank is built in the air, and drops onto the posts.
  for (std::size_t i = 0; i < timbers.size(); ++i) {
    EXPECT_LT(length(timbers[i]->position() - built[i]), 12) << i;
    EXPECT_NEAR(timbers[i]->rotation(), 0, 11) << i;
  }
  EXPECT_LT(length(catcher.position() - Vec2{880, 210}), 45);
  EXPECT_EQ(game.status()->result, game::Outcome::none);
}

}  // namespace
}  // namespace test
