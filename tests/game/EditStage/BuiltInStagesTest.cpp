/*
 * Runs the slots 1 to 14 through two checks: the shipped stage loads without complaint and shows
 * both figures, and its bodies stay put until a ball is thrown. The slot number is the parameter
 * of both tests, and each run starts with an editor of its own.
 */
#include "support/TestEditor.h"

namespace test {
namespace {

constexpr int floatingCatcherSlot = 9;
constexpr Box belowTheBand{0, 80, 480, 240};

std::vector<std::string> keysOf(const Json& record) {
  std::vector<std::string> keys;
  for (const auto& entry : record.items()) keys.push_back(entry.key());
  return keys;
}

class BuiltInStage : public testing::TestWithParam<int> {};

TEST_P(BuiltInStage, LoadsWholeAndShowsPitcherAndCatcher) {
  const std::string slot = game::twoDigits(GetParam());
  TestEditor game;
  // The stage must have exactly the keys that a save writes, so neither a lost key nor an extra
  // one passes.
  const Json shipped = game.context().loadsave.loadJsonTable("StageJson/Edit" + slot + ".json").value();
  EXPECT_EQ(keysOf(shipped), keysOf(game.save()));

  game.takeConsole();
  game.slot(GetParam());
  EXPECT_THAT(game.takeConsole(),
              testing::MatchesRegex("EditStageNumber = [0-9]+\n" + slot + "\ncatcherF = -?1\n"))
      << "any other line is a complaint about a value";
  EXPECT_EQ(game.catcher().x(), shipped["catcherX"].get<float>());
  for (const char* figure : {"Pitcher1.png", "captain.png"}) {
    EXPECT_TRUE(belowTheBand.contains(game.find(figure).box.centre())) << figure;
  }
}

TEST_P(BuiltInStage, StandsStillUntilItIsHit) {
  TestEditor game;
  game.slot(GetParam());
  std::vector<std::pair<const Node*, Vec2>> places;
  for (const Body* body : game.scope().physics.bodies())
    places.emplace_back(&body->node(), body->node().position());

  game.wait(30s);

  EXPECT_EQ(game.status()->result, game::Outcome::none);
  for (const auto& [node, place] : places) {
    // An equality and not a mere limit: the catcher of slot 9 must drift more than 2 pixels in the
    // 30 seconds, and the test fails if he stays.
    const bool floats = GetParam() == floatingCatcherSlot && node == &game.catcher();
    EXPECT_EQ(length(node->position() - place) > 2, floats)
        << node->myName << " from " << place.x << ", " << place.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Slots, BuiltInStage, testing::Range(1, 15), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
