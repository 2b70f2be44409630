#include "StageGame.h"
#include "game/stages/contraptions/uCup.h"

namespace test {
namespace {

using game::Stage;
using game::UCup;
namespace BodyName = game::BodyName;

// Within half a pixel of each other, as the player sees them.
bool touch(const Node& first, const Node& second) {
  Box grown = first.boundsInView();
  grown = {grown.left - 0.5f, grown.top - 0.5f, grown.width + 1, grown.height + 1};
  return grown.overlaps(second.boundsInView());
}

// Each plank's place and turn, as seen from the level plank.
struct Pose {
  Vec2 offset{};
  float turn = 0;
};
std::vector<Pose> shape(const std::vector<Node*>& planks, const Node& level) {
  const float turn = toRadians(-level.rotation());
  std::vector<Pose> poses;
  for (const Node* plank : planks) {
    const Vec2 offset = plank->position() - level.position();
    poses.push_back({.offset = {offset.x * std::cos(turn) - offset.y * std::sin(turn),
                                offset.x * std::sin(turn) + offset.y * std::cos(turn)},
                     .turn = plank->rotation() - level.rotation()});
  }
  return poses;
}

// Cups made with their level plank here, over a floor.
constexpr Vec2 level{300, 200};
constexpr game::Block planks{.myName = BodyName::wood};
void floor(Stage& stage) { stage.makeWall(0, 300, 1000, 20); }

// A heavy throw knocks the cup about, and it moves as one piece: every upright stays on the level plank.
TEST(Cups, EachIsWholeAndStaysSoWhenKnocked) {
  struct Kind {
    const char* name;
    game::StageBuilder builder;
  };
  for (const auto& [name, builder] : std::initializer_list<Kind>{
           {"cup",
            [](Stage& stage) {
              floor(stage);
              uCup(stage, {.at = level, .planks = planks});
            }},
           {"cap",
            [](Stage& stage) {
              floor(stage);
              uCup(stage, {.at = level, .form = UCup::Form::cap, .planks = planks});
            }},
           {"open to the left",
            [](Stage& stage) {
              floor(stage);
              uCup(stage, {.at = level, .form = UCup::Form::openToTheLeft, .planks = planks});
            }},
           {"the stages' heavy cup",
            [](Stage& stage) {
              floor(stage);
              stage.makeKOblock(level.x + 20, level.y - 42.5f, black, {.density = 5});
            }},
       }) {
    SCOPED_TRACE(name);
    StageGame game;
    game.play(builder);
    const std::vector<Node*> cup = game.bodies(BodyName::wood);
    const auto base = std::ranges::min_element(cup, {}, [](const Node* plank) { return plank->size().y; });
    for (const Node* upright : cup) EXPECT_TRUE(upright == *base || touch(*upright, **base));
    game.wait(1s);
    const std::vector<Pose> built = shape(cup, **base);

    const Node& struck = **std::ranges::max_element(cup, {}, [](const Node* plank) { return plank->x(); });
    const Vec2 before = struck.position();
    game.launch({}, before + Vec2{15, -10}, {-300, 0}, 40);
    game.wait(1s);
    EXPECT_GT(length(struck.position() - before), 10);
    const std::vector<Pose> knocked = shape(cup, **base);
    // The pins give a little under the blow.
    for (std::size_t i = 0; i < built.size(); ++i) {
      EXPECT_LT(length(knocked[i].offset - built[i].offset), 4) << i;
      EXPECT_LT(std::abs(knocked[i].turn - built[i].turn), 10) << i;
    }
  }
}

// Stage 11's long plank, which tips about a pin near its middle. A weight on one arm brings that arm down and
// lifts the other, and the plank stays where it was built.
TEST(Seesaw, TipsAboutItsPin) {
  StageGame game;
  game.stage(11);
  Node* plank = nullptr;
  for (const Body* body : game.scope().physics.bodies()) {
    if (body->type() == BodyType::dynamic && (!plank || body->node().size().x > plank->size().x))
      plank = &body->node();
  }
  ASSERT_NE(plank, nullptr);
  const Vec2 built = plank->position();
  const auto end = [&](float side) {
    const float turn = toRadians(plank->rotation());
    return plank->position() + Vec2{std::cos(turn), std::sin(turn)} * side * plank->size().x / 2;
  };
  game.wait(3s);
  EXPECT_LT(length(plank->position() - built), 10);
  const Vec2 left = end(-1);
  const Vec2 right = end(1);

  game.launch({}, right + Vec2{-15, -20}, {0, 300}, 100);
  game.wait(1s);
  EXPECT_LT(length(plank->position() - built), 10);
  EXPECT_GT(end(1).y - right.y, 10);
  EXPECT_GT(left.y - end(-1).y, 10);
}

}  // namespace
}  // namespace test
