/*
 * Takes stages out to the player's stored copy and back: SAVE writes it, LOAD reads it and the
 * mail button sends it. The tests compare records before and after, using a stage built by hand,
 * altered keys, unusable and extreme values, and a document that cannot be read. The file buttons
 * are in the pause panel, so a test opens it before it presses them. The later tests cover how
 * slot numbers are padded and stored back.
 */
#include "support/TestEditor.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Goes on behind each match, so matches never overlap: "aa" is found once in "aaa". The part
  // must not be empty, or the search would never advance.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Presses LOAD and SAVE in an open pause panel.
Json reloaded(TestEditor& game) {
  // Saving right after the load writes out what the editor now holds, so the result shows what was
  // really taken over and not just what the file said.
  game.press("LoadButton");
  game.press("SaveButton");
  return game.storedStage();
}

TEST(StageFile, AStageBuiltWithEveryToolComesBackAfterARestart) {
  TestEditor game;
  game.tap(TestEditor::purpleBlock);
  // The numbers are the places of the tool buttons, and a repeated one is a repeated press. The
  // tools work on the object touched last: here the block, further down the batter and then the
  // catcher.
  for (const float x : {220, 220, 220, 260, 300, 340, 380, 380, 420, 460, 460, 180}) game.tool(x);
  game.tap({48, 228});
  game.tap({129, 308});
  game.tool(180);
  game.tap(TestEditor::onScreen(game.batter()));
  game.tool(420);
  game.tool(460);
  game.drag(TestEditor::onScreen(game.catcher()), TestEditor::onScreen(game.catcher()) + Vec2{220, 60}, 5);
  for (const float x : {460, 380, 380, 420, 180, 220, 260, 340, 300}) game.tool(x);
  game.press("bgColorBtn");
  game.tap({459, 88});
  game.tap({351, 268});
  game.press("pitcherMoveBtn");
  game.drag(TestEditor::pitcher, TestEditor::pitcher + Vec2{-30, -10}, 2);
  // Puts the pitcher tool away again, so the next drag moves the camera: 50 less 20 gives a p0X of
  // 30, and 150 less 10 a p0Y of 140.
  game.press("pitcherMoveBtn");
  game.drag({460, 120}, {440, 110}, 2);
  // Two steps in and one out leave the scale a single step up, at 0.55. The lock comes last
  // because the zoom buttons are gone from a locked stage.
  for (const char* button : {"zoomBtn", "zoomBtn", "panBtn", "lockOff.png"}) {
    game.press(button);
    game.frames(6);
  }

  const Json saved = game.save();
  // The fixed count catches a key that is dropped or added unnoticed, which the short list below
  // would miss.
  EXPECT_EQ(saved.size(), 229);
  const Json expected{
      {"myObject1W", 53},     {"myObject1H", 47},     {"myObject1R", 2},      {"myObject1B", "static"},
      {"myObject1Red", 51},   {"myObject1Green", 10}, {"myObject1Blue", 255}, {"batterF", -1},
      {"batterB", "dynamic"}, {"catcherF", -1},       {"catcherG", -0.01},    {"bgRed1", 255},
      {"bgGreen1", 50},       {"bgGreen2", 0},        {"pitcherX", 70},       {"p0X", 30},
      {"p0Y", 140},           {"p0scaleX", 0.55},     {"LockFlag", true},
  };
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(saved[key], value) << key;

  game.pressCorner();
  game.press("PauseRestartButton");
  game.frames(3);
  EXPECT_EQ(game.world().x(), 50) << "entering a slot never reads the player's copy";
  game.pressCorner();
  game.takeConsole();
  EXPECT_EQ(reloaded(game), saved);
  EXPECT_THAT(game.takeConsole(), Not(HasSubstr("no usable")));
  game.pressCorner();
  EXPECT_TRUE(game.sees("lockOn.png"));
  EXPECT_FALSE(game.sees("zoomBtn"));
  // Loading a catcherF of -1 has to turn the shape he collides with, and not only his picture.
  EXPECT_GT(game.catcher().body()->fixtures()[0].polygon.corners()[0].x, 0) << "his outline is mirrored";
}

TEST(StageFile, EachKeyReachesItsOwnValue) {
  TestEditor game;
  Json record = game.save();
  double next = 2.5;
  for (auto& [key, value] : record.items()) {
    if (key.ends_with('F')) {
      value = -1;
    } else if (value.is_number()) {
      // Each number gets a value of its own, 2.5, 3.5 and so on, so two keys that were mixed up
      // could not go unnoticed. With 229 keys the count ends at 230.5 at most, below the 256 that
      // a colour refuses.
      value = next++;
    } else if (value.is_string()) {
      value = value == "static" ? "dynamic" : "static";
    }
  }
  // Set last to replace the counted values. The scales need small ones, and the large numbers must
  // come back just as written, neither clamped nor wrapped.
  record.update(
      {{"p0scaleX", 0.7}, {"p0scaleY", 0.8}, {"wood1Y", 3e7}, {"catcherX", -1e6}, {"batterR", -72000}});
  game.writeDocument(TestEditor::stageFile, record.dump());
  game.pressCorner();
  EXPECT_EQ(reloaded(game), record);
}

TEST(StageFile, AnUnusableValueKeepsTheLiveOneAndTheRestLoads) {
  TestEditor game;
  game.pressCorner();
  game.press("SaveButton");
  const Json live = game.storedStage();
  // Each value fails in its own way. A width of 1.9 is just too small, as 2 still loads; 256 is
  // too much for a colour; and 1 does not pass for true, nor true for a number.
  const Json unusable{
      {"wood1W", 1.9},     {"wood1H", 1e30},        {"wood1X", "12"},          {"wood1Y", 1e300},
      {"wood1R", nullptr}, {"wood1B", "kinematic"}, {"wood1Red", 256},         {"bgBlue2", -1},
      {"p0scaleX", 0},     {"p0scaleY", -1},        {"p0X", Json::array({1})}, {"catcherG", 1e20},
      {"catcherF", 0},     {"batterB", 1},          {"LockFlag", 1},           {"pitcherX", true},
  };
  Json record = live;
  record.update(unusable);
  record.erase("moundX");
  // The one good change among the bad ones, to show that a refusal does not end the load.
  record["wood2W"] = 40;
  game.writeDocument(TestEditor::stageFile, record.dump());
  game.takeConsole();

  Json expected = live;
  expected["wood2W"] = 40;
  EXPECT_EQ(reloaded(game), expected);
  // One complaint for each of the 16 unusable values and one more for the missing moundX make 17.
  EXPECT_EQ(occurrences(game.takeConsole(), "no usable"), unusable.size() + 1);
}

// The stage's keys with values from the very ends of what loads.
Json wildStage(const Json& keys, Random& random) {
  const auto oneOf = [&](std::initializer_list<double> values) {
    return values.begin()[random.between(0, static_cast<int>(values.size()) - 1)];
  };
  Json record;
  // Drawn once for the whole stage, so the far coordinates agree and bodies crowd together out
  // there instead of being scattered.
  const double far = oneOf({0, 1e5, 1e8, -1e8});
  for (const auto& [key, value] : keys.items()) {
    // The camera keeps its own values, so the drag from a fixed place on the screen still finds
    // the pitcher.
    if (key.starts_with("p0") || key.starts_with("touchCircle")) continue;
    if (key.ends_with('X') || key.ends_with('Y')) record[key] = oneOf({far, far, 250, 1e-40});
    if (key.ends_with('W') || key.ends_with('H')) record[key] = oneOf({2, 50, 1e5});
    if (key.ends_with('R')) record[key] = oneOf({0, 45, 1e8});
    // Three in four become dynamic, so most of the stage takes part in the motion.
    if (key.ends_with('B')) record[key] = random.between(0, 3) > 0 ? "dynamic" : "static";
  }
  record["catcherG"] = oneOf({-1000, 0, 1000});
  return record;
}

TEST(StageFile, TheWildestValuesThatLoadCanBePlayed) {
  TestEditor game;
  const Json keys = game.save();
  // A fixed seed repeats the same 20 stages on every run, and a failure prints the record that
  // caused it.
  Random random(7);
  for (int round = 0; round < 20; ++round) {
    game.slot(TestEditor::slotNumber);
    const Json record = wildStage(keys, random);
    game.load(record);
    game.pick(game::BallKind::grenadeShotGunBall);
    game.drag(TestEditor::pitcher, {20, 300}, 1);
    game.frames(60);
    for (const Body* body : game.scope().physics.bodies())
      ASSERT_TRUE(isFinite(body->node().position()) && std::isfinite(body->node().rotation())) << record;
  }
}

TEST(StageFile, LoadWithoutAReadableCopyChangesNothing) {
  TestEditor game;
  game.pressCorner();
  game.press("SaveButton");
  const Json live = game.storedStage();
  // The text breaks off before the second value. Even wood1W, which is complete, must not be taken
  // over.
  game.writeDocument(TestEditor::stageFile, R"({"wood1W": 40, "wood1H": )");
  game.takeConsole();
  EXPECT_EQ(reloaded(game), live);
  EXPECT_THAT(game.takeConsole(), HasSubstr("myTable == nil"));
}

TEST(StageFile, LoadBringsTheBatterAndTheCatcherToRest) {
  TestEditor game;
  game.load({{"catcherX", 800}, {"catcherY", 40}, {"batterX", 850}, {"batterY", 40}, {"batterB", "dynamic"}});
  game.frames(20);
  game.pressCorner();
  for (const Node* figure : {&game.catcher(), &game.batter()})
    EXPECT_GT(figure->body()->linearVelocity().y, 0);
  game.press("LoadButton");
  // The game is paused, so no step of physics can add speed between the load and this check.
  for (const Node* figure : {&game.catcher(), &game.batter()})
    EXPECT_EQ(figure->body()->linearVelocity(), Vec2{});
}

TEST(StageFile, LoadMovesTheTitleOnlyWhenTheLockChanges) {
  TestEditor game;
  // Covers each lock state both as a change and as a repeat. A title shifted by an offset on every
  // load would be off at the second of each pair.
  for (const bool locked : {true, true, false, false}) {
    game.load({{"LockFlag", locked}});
    EXPECT_FLOAT_EQ(game.find("Edit20").box.centre().x, locked ? 370 : 230);
    EXPECT_EQ(game.sees("zoomBtn"), !locked);
  }
}

TEST(StageFile, SlotsBelowTenArePadded) {
  TestEditor game;
  game.slot(5);
  EXPECT_TRUE(game.sees("Edit05"));
  game.pressCorner();
  game.press("SaveButton");
  EXPECT_TRUE(game.readDocument("Edit05.json"));
}

TEST(StageFile, ASlotOfOneDigitIsStoredBackAsTwoUntilItIsChosenAgain) {
  TestEditor game;
  const auto enteredAs = [&game] {
    const std::string console = game.takeConsole();
    // Keeps the first line printed since the last look and drops the rest.
    return console.substr(0, console.find('\n'));
  };
  const auto restart = [&game] {
    game.pressCorner();
    game.press("PauseRestartButton");
    game.frames(2);
  };
  // A reference, so the checks below see the number as it is stored back on each entry.
  const game::EditSlot& held = game.context().shared.EditStageNumber;
  game.takeConsole();
  game.slot(9);
  EXPECT_EQ(enteredAs(), "EditStageNumber = 9");
  // Held as it reads: the stored-back "09" is no longer the 9 that was chosen, though it is slot 9.
  EXPECT_NE(held, game::EditSlot{9});
  EXPECT_EQ(held.number(), 9);
  restart();
  EXPECT_EQ(enteredAs(), "EditStageNumber = 09");
  restart();
  EXPECT_EQ(enteredAs(), "EditStageNumber = 09");
  game.slot(9);
  EXPECT_EQ(enteredAs(), "EditStageNumber = 9") << "chosen again, as from the menu";
  game.slot(10);
  EXPECT_EQ(enteredAs(), "EditStageNumber = 10");
  EXPECT_EQ(held, game::EditSlot{10}) << "stored back as it was chosen";
  restart();
  EXPECT_EQ(enteredAs(), "EditStageNumber = 10");
}

TEST(StageMail, AttachesTheStageAsItIsNowToALetterInThePlayersLanguage) {
  for (const bool inJapanese : {false, true}) {
    TestEditor game(inJapanese ? japanese : harness::Options{});
    game.drag(TestEditor::purpleBlock, TestEditor::purpleBlock + Vec2{15, 0}, 1);
    game.pressCorner();
    game.press("mailBtn");

    const Json mail = game.takeCalls("mail").at(0);
    EXPECT_EQ(mail["attachment"], TestEditor::stageFile);
    // The moved block was never saved by hand, so finding it at 620 in the stored stage shows that
    // the mail button writes the file first.
    EXPECT_EQ(game.storedStage()["myObject1X"], 620);
    EXPECT_EQ(mail["subject"],
              inJapanese ? "※ご希望のステージ名を入力して下さい。※" : "*Please input stage name.*");
    EXPECT_EQ(occurrences(mail["body"], "<br>・"), inJapanese ? 19 : 10);
    EXPECT_EQ(occurrences(mail["body"], std::string(72, '-')), 2);
  }
}

TEST(StageMail, IsOfferedOnlyOnTheIPhone) {
  TestEditor game(android);
  game.pressCorner();
  EXPECT_TRUE(game.sees("SaveButton"));
  EXPECT_FALSE(game.sees("mailBtn"));
}

TEST(StageMail, AFailedWriteKeepsTheOldCopyAndMailsNothing) {
  TestEditor game;
  const Json earlier = game.save();
  // A new copy is first written under this name, so a directory in its place makes the write fail
  // before the old copy is touched.
  std::filesystem::create_directory(game.document(".Edit20.json.new"));  // in the way of the next write
  game.drag(TestEditor::purpleBlock, TestEditor::purpleBlock + Vec2{15, 0}, 1);
  EXPECT_EQ(game.save(), earlier);

  game.pressCorner();
  game.press("mailBtn");
  EXPECT_THAT(game.takeCalls("mail"), IsEmpty());
  EXPECT_THAT(game.takeConsole(), HasSubstr("not mailed"));
}

}  // namespace
}  // namespace test
