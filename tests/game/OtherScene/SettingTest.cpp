/*
 * Works the settings screen by touch and compares the stored settings file with what was there
 * before. The rows change a working state: volume and status bar take effect at once, but the file
 * is written when the back button is pressed. The data reset goes another way: it deletes files at
 * once, locks the screen and ends in the main menu with fresh settings.
 */
#include "engine/widgets/Control.h"
#include "support/TestGame.h"

namespace test {
namespace {

using game::LoadModule::loadSetting;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Points to tap for controls that cannot be found by their text, since several switches show the
// same "OFF".
constexpr Vec2 simpleMode{390, 100};
constexpr Vec2 voice{390, 140};
constexpr Vec2 volumeKnob{370, 218};
constexpr Vec2 statusBar{390, 260};
constexpr Vec2 reset{425, 300};

// Reads the raw JSON instead of the settings record, so that unknown or absent keys count in the
// comparison. The file has to exist, or there is nothing to dereference.
Json storedRecord(const TestGame& game) { return Json::parse(*game.readDocument(game::settingsFile)); }

TEST(Setting, TheBackButtonStoresWhatTheRowsChangedAndNothingElse) {
  TestGame game;
  game.changeSettings([](game::SettingsRecord& settings) { settings.catcherUniform = "ROBOT"; });
  Json expected = storedRecord(game);
  game.enter(loadSetting);
  // The voice switch is tapped twice and so returns to its old state, which is why it is missing
  // from the expected changes.
  for (const Vec2 control : {simpleMode, voice, voice, statusBar}) game.tap(control);
  game.press("EASY");
  // Moving the knob 22 to the left brings the volume to 0.3.
  game.drag(volumeKnob, volumeKnob - Vec2{22, 0}, 4);
  // Nothing may reach the file before the back button is pressed.
  EXPECT_EQ(storedRecord(game), expected);

  game.press("MenuButton");
  expected.update(
      {{"simpleMode", true}, {"statusbarHide", false}, {"difficulty", "EASY"}, {"seVolume", 0.3}});
  EXPECT_EQ(storedRecord(game), expected);
}

TEST(Setting, TheVolumeAndTheStatusBarChangeAtOnce) {
  TestGame game;
  game.enter(loadSetting);
  game.takeCalls();
  game.takeConsole();
  // One single step, so that exactly one sound and one volume call are expected.
  game.drag(volumeKnob, volumeKnob - Vec2{22, 0}, 1);
  EXPECT_THAT(game.takeCalls(), ElementsAre(Json{{"call", "sound"}, {"file", "throw.wav"}},
                                            Json{{"call", "volume"}, {"value", 0.3f}}));
  EXPECT_EQ(game.takeConsole(), "0.3\n");
  // The first tap shows the bar and the second hides it again; the change itself is recorded
  // before the click.
  for (const bool shown : {true, false}) {
    game.tap(statusBar);
    EXPECT_THAT(game.takeCalls(), ElementsAre(Json{{"call", "statusBar"}, {"shown", shown}},
                                              Json{{"call", "sound"}, {"file", "click.wav"}}));
  }
}

TEST(Setting, AnUnknownDifficultyShowsAsNormalAndIsStoredAsItWas) {
  TestGame game;
  // The last two records have an unknown difficulty and none at all. Both light NORMAL, yet
  // leaving must store them unchanged, without NORMAL or other defaults written in.
  for (const auto& [record, lit] : {std::pair{R"({"difficulty":"EASY"})", "EASY"},
                                    {R"({"difficulty":"HARD"})", "HARD"},
                                    {R"({"difficulty":"BRUTAL"})", "NORMAL"},
                                    {R"({"mute":true})", "NORMAL"}}) {
    game.writeDocument(game::settingsFile, record);
    game.enter(loadSetting);
    EXPECT_EQ(game.find(lit).fill, ControlLook::ink) << record;
    EXPECT_EQ(game.seen("OFF").size(), 3u);
    game.press("MenuButton");
    EXPECT_EQ(storedRecord(game), Json::parse(record));
    game.frames(3);
  }
}

TEST(Setting, InJapaneseTheLabelsClearTheirControlsAndTheEnglishWordIsStored) {
  TestGame game(japanese);
  game.enter(loadSetting);
  // The limits lie 35 and 20 to the left of the points where these two controls are tapped.
  EXPECT_LE(game.find("ステータスバー非表示").box.right(), 355);
  EXPECT_LE(game.find("(※注意)ゲームデータ初期化").box.right(), 405.01f);
  // The Japanese label is pressed, but the file has to hold the English word that the game
  // compares.
  game.press("イージー");
  game.press("MenuButton");
  EXPECT_EQ(game.storedSettings().difficulty, "EASY");
}

TEST(Setting, TheRowsCanAlwaysBeScrolledBackAndAreNeverReadAgainstTheBrightLogo) {
  TestGame game;
  game.enter(loadSetting);
  const Box firstRow = game.find("Simple Mode").box;
  // Pulls far beyond the end of the list, so the rows must stop with the last one in view; the
  // drag back must stop exactly at the start.
  game.drag({200, 190}, {200, -2000}, 5);
  EXPECT_TRUE(game.sees("Reset All Date"));
  EXPECT_LT(game.find("logo.png").alpha, 0.3f);
  game.drag({200, 20}, {200, 2000}, 5);
  EXPECT_EQ(game.find("Simple Mode").box, firstRow);
  EXPECT_EQ(game.find("logo.png").alpha, 1);
}

TEST(DataReset, DeletesTheRankedScoresTheTrainingsAndTheSettingsAndSparesTheRest) {
  // The first and last ranked stages and the first and last trainings. The spared stages begin at
  // 33, directly after the ranked range.
  constexpr std::array deleted{"Stage01.data", "Stage32.data", "Stage1000000.data", "Stage3000000.data"};
  constexpr std::array spared{"Stage33.data", "Stage38.data", "Edit01.json"};
  TestGame game;
  for (const char* file : deleted) game.writeDocument(file, "700");
  for (const char* file : spared) game.writeDocument(file, "700");
  game.enter(loadSetting);
  game.takeConsole();
  game.tap(reset);

  for (const char* file : deleted) EXPECT_EQ(game.readDocument(file), std::nullopt) << file;
  for (const char* file : spared) EXPECT_EQ(game.readDocument(file), "700") << file;
  EXPECT_EQ(game.readDocument(game::settingsFile), std::nullopt);
  const std::string console = game.takeConsole();
  // Stage 1 exists and is removed, while stage 2 was not written above, hence the second message.
  // The 32 lines match the 32 ranked stages.
  EXPECT_THAT(console, StartsWith("file removed\nfile does not exist"));
  EXPECT_EQ(std::ranges::count(console, '\n'), 32);
}

TEST(DataReset, CannotBeLeftOrRepeatedAndEndsInAFirstRunAfterThreeSeconds) {
  TestGame game;
  const Json firstRun = storedRecord(game);
  game.enter(loadSetting);
  // Leaves a change unsaved, which the reset must drop: the record at the end has to equal the one
  // from the first run.
  game.tap(simpleMode);
  game.tap(reset);
  EXPECT_THAT(game.takeSounds(), Contains("click.wav"));
  game.tap(reset);
  game.tap({40, 280});
  // The click of the first reset was taken above, so silence here means that neither later tap was
  // answered.
  EXPECT_TRUE(game.takeSounds().empty());
  ASSERT_EQ(game.texts().size(), 1u);
  EXPECT_TRUE(game.sees("initialize..."));
  EXPECT_FALSE(game.sees("logo.png"));

  // The checks fall at 1400, 2900 and 3050 ms. The flag is set by the second, while the scene is
  // still this one, and the main menu follows by the third.
  game.wait(1400ms);
  EXPECT_FALSE(game.context().shared.removeAllDate);
  game.wait(1500ms);
  EXPECT_TRUE(game.context().shared.removeAllDate);
  EXPECT_EQ(game.scene(), "OtherScene.Setting");
  game.wait(150ms);
  EXPECT_EQ(game.scene(), "MainMenu");
  EXPECT_EQ(storedRecord(game), firstRun);
}

}  // namespace
}  // namespace test
