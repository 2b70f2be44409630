/*
 * Feeds typed commands to a headless game and checks the JSON that comes back, from a whole script
 * with one answer a line and from single commands. It covers mistyped commands, which must leave
 * the game as it was, and the dump of sights, bodies and joints.
 */
#include "engine/display/Image.h"
#include "harness/Script.h"
#include "support/Sandbox.h"

namespace test {
namespace {

TEST(Script, AnswersEachCommandWithOneLineAndGoesOnAfterAFailure) {
  TestGame game;
  std::istringstream script(
      "# a comment\n\nstage 1  # and another\nexpect scene MainMenu\nframes 3\nexpect result none\n");
  std::ostringstream out;
  EXPECT_FALSE(harness::runScript(game, script, out));

  std::vector<Json> answers;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
  ASSERT_EQ(answers.size(), 4);
  EXPECT_EQ(answers[0]["scene"], "MainStage");
  EXPECT_TRUE(answers[1].contains("error"));
  EXPECT_EQ(answers[2]["frame"], answers[0]["frame"].get<int>() + 3);
  // A met expectation answers with the state and runs no frame, so it repeats the answer before
  // it.
  EXPECT_EQ(answers[3], answers[2]);
}

TEST(Script, AMistypedCommandChangesNothing) {
  TestGame game;
  const Json before = *harness::runCommand(game, "state");
  for (const char* line : {"jump", "frames", "frames -1", "frames 2 2", "frames 1.5", "tap 1 nan", "stage 39",
                           "slot 0", "expect colour null"}) {
    EXPECT_TRUE(harness::runCommand(game, line)->contains("error")) << line;
  }
  EXPECT_EQ(*harness::runCommand(game, "state"), before);
}

TEST(Script, DumpsWhatShowsWithItsBodiesAndJoints) {
  Sandbox game;
  auto& coin = game.view().add<Image>({.file = "coin.png", .size = {20, 10}, .at = {50, 60}});
  Rect& unseen = game.view().add<Rect>({.box = {0, 0, 4, 2}, .fill = transparent});
  coin.myName = "coin";
  game.scope().physics.addBody(coin, {.type = BodyType::kinematic, .radius = 5, .sensor = true});
  game.scope().physics.addBody(unseen, {.bullet = true});
  game.scope().physics.addPivot(coin, unseen, {30, 60});

  const Json dump = *harness::runCommand(game, "dump");
  // The box is worked out from the centre: 50 - 20 / 2 = 40 and 60 - 10 / 2 = 55. The transparent
  // rectangle has a body but is no sight, so it is missing here.
  EXPECT_EQ(dump["nodes"], Json::parse(R"([{"box": [40, 55, 20, 10], "image": "coin.png"}])"));
  EXPECT_EQ(dump["bodies"][0],
            Json::parse(R"({"name": "coin", "type": "kinematic", "x": 50, "y": 60, "rotation": 0,
      "active": true, "bullet": false, "fixtures": [{"density": 1, "bounce": 0.2, "friction": 0.3, "sensor": true,
      "category": 1, "mask": 65535, "radius": 5}]})"));
  // Corners are relative to the node's centre: a 4 by 2 box reaches 2 to each side and 1 up and
  // down.
  EXPECT_EQ(dump["bodies"][1]["fixtures"][0]["points"], Json::parse("[-2, -1, 2, -1, 2, 1, -2, 1]"));
  EXPECT_EQ(dump["joints"], Json::parse(R"([{"kind": "pivot", "x": 30, "y": 60}])"));
}

}  // namespace
}  // namespace test
