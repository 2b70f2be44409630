/*
 * Runs the menu frame by frame and checks its intro, layering, layout, banners, side scenes, first
 * run and the hidden trick of the batter. Most tests wait three seconds first, by when the intro
 * is over and the buttons can be pressed. Settings take effect when the scene is entered, so tests
 * that change them load the menu again afterwards. Sounds and platform calls gather in a record
 * that is emptied by reading it, which is how a check is tied to one stretch of frames.
 */
#include "support/TestGame.h"

namespace test {
namespace {

using game::LoadModule::loadMainMenu;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view hint = "Thank you for playing. Please First this.";
constexpr Box view{0, 0, 480, 320};

TEST(MainMenu, TheIntroBringsInTheButtonsOneByOneAndLandsTheLogo) {
  TestGame game;
  EXPECT_THAT(game.takeSounds(), ElementsAre("bgm.wav"));
  // The order of this list is the order of arrival, one button per 400 ms. A button must still be
  // unseen just before its own turn.
  for (const auto& [label, x] :
       {std::pair{"Training", 410.f}, {"Stage Edit", 410}, {"Scores", 70}, {"Instructions", 70}}) {
    EXPECT_FALSE(game.sees(label)) << label;
    game.wait(400ms);
    EXPECT_FLOAT_EQ(game.find(label).box.centre().x, x) << label;
  }
  EXPECT_FALSE(game.sees("logo.png"));
  game.wait(600ms);
  // At 4 * 400 + 600 = 2200 ms the logo touches down squashed, 50 wider and 20 lower than its
  // resting size, and the star sounds with it. A second later it has sprung back to 500 by 100.
  EXPECT_EQ(game.find("logo.png").box, Box::around({240, 60}, {550, 80}));
  EXPECT_THAT(game.takeSounds(), ElementsAre("star.wav"));
  game.wait(1000ms);
  EXPECT_EQ(game.find("logo.png").box, Box::around({240, 60}, {500, 100}));
  EXPECT_EQ(game.find("settingBtn").box.centre(), (Vec2{80, 290}));
}

TEST(MainMenu, TheIntrosDarkCoversTheSceneryTheDemoAndTheButtonsButNotTheLogoTheHintOrTheDock) {
  TestGame game;
  game.wait(1900ms);  // the logo is nearly down, and the dark has nearly lifted
  const std::vector<Sight> sights = harness::sightsOf(game.engine().display());
  // The dark has neither picture nor text to search for, so its gradient identifies it, and the
  // alpha test skips one that is already clear.
  const auto darkSight = std::ranges::find_if(sights, [](const Sight& sight) {
    return sight.fill == Paint(Gradient{.from = black, .to = {15, 15, 25}}) && sight.alpha > 0;
  });
  ASSERT_NE(darkSight, sights.end());
  const auto dark = darkSight - sights.begin();
  // Gives the index in drawing order. Comparing nodes, not names, keeps the place and the box from
  // belonging to two different pieces of the same picture.
  const auto placeOf = [&](std::string_view label) {
    const Node* node = game.find(label).node;
    const auto place = std::ranges::find_if(sights, [&](const Sight& sight) { return sight.node == node; });
    EXPECT_NE(place, sights.end()) << label;
    return place - sights.begin();
  };
  // Whatever of it shows in the view lies under the dark.
  const auto darkened = [&](std::string_view label) {
    // Scenery may reach beyond the view, so the part outside is cut off before comparing. A piece
    // wholly outside fails, as it would prove nothing about the cover.
    const Box shown = intersection(game.find(label).box, view);
    const Box& cover = darkSight->box;
    return !shown.isEmpty() && cover.left <= shown.left && cover.top <= shown.top &&
           shown.right() <= cover.right() && shown.bottom() <= cover.bottom();
  };

  // The checks from here on form one chain from back to front: scenery, pitcher, play button,
  // dark, logo, hint, dock.
  EXPECT_LT(placeOf("mountainFront.png"), placeOf("Pitcher1.png"));
  EXPECT_LT(placeOf("Pitcher1.png"), placeOf("PlayButton"));
  for (const char* covered :
       {"mountainFront.png", "Pitcher1.png", "PlayButton", "select1Btn", "select4Btn"}) {
    EXPECT_LT(placeOf(covered), dark) << covered;
    EXPECT_TRUE(darkened(covered)) << covered;
  }
  EXPECT_GT(placeOf("logo.png"), dark);
  EXPECT_GT(placeOf(hint), placeOf("logo.png"));
  EXPECT_GT(placeOf("settingBtn"), placeOf(hint));
}

TEST(MainMenu, TheMainButtonsStandClearOfTheDockAndThePlayButtonOfTheLogoAndTheSideButtons) {
  // Simple mode has its own title and play button, so the layout has to hold for both sets.
  for (const bool simpleMode : {false, true}) {
    SCOPED_TRACE(simpleMode ? "simple" : "normal");
    TestGame game;
    game.changeSettings([&](game::SettingsRecord& settings) { settings.simpleModeFlag = simpleMode; });
    game.enter(loadMainMenu);
    game.wait(3s);
    const Box play = game.find("PlayButton").box;
    for (const char* side : {"select1Btn", "select2Btn", "select3Btn", "select4Btn"}) {
      EXPECT_FALSE(play.overlaps(game.find(side).box)) << side;
      for (const char* dock : {"mute.png", "setting.png", "twitter.png", "facebook.png", "appstore.png",
                               "gameCenter.png", "REDcatcher.png", "tarvo.png", "Quillfen.png"}) {
        EXPECT_FALSE(play.overlaps(game.find(dock).box)) << dock;
        EXPECT_FALSE(game.find(side).box.overlaps(game.find(dock).box)) << side << " " << dock;
      }
    }
    EXPECT_FALSE(play.overlaps(game.find(simpleMode ? "KRUMHOLT vs POBBLER" : "logo.png").box));
  }
}

TEST(MainMenu, OnlyASimpleModeThatIsOffGivesTheScenery) {
  // The empty optional is a record without the setting.
  for (const std::optional<bool> simpleMode :
       {std::optional(false), std::optional(true), std::optional<bool>()}) {
    TestGame game;
    game.changeSettings([&](game::SettingsRecord& settings) { settings.simpleModeFlag = simpleMode; });
    game.enter(loadMainMenu);
    game.wait(3s);
    // An empty optional compares unequal to false, so a missing setting counts as simple mode,
    // just like true.
    const bool normal = simpleMode == false;
    for (const char* picture : {"mountainFront.png", "clouds.png", "logo.png", "playbtn.png"})
      EXPECT_EQ(game.sees(picture), normal) << picture;
    // The texts appear exactly when the pictures do not, hence the unequal comparison.
    for (const char* text : {"KRUMHOLT vs POBBLER", "PlayBall"}) EXPECT_NE(game.sees(text), normal) << text;
    EXPECT_FLOAT_EQ(game.find("select1Btn").box.bottom(), normal ? 180 : 160);
    // Either way a sky lies behind everything and fills the view.
    const Sight sky = harness::sightsOf(game.engine().display()).front();
    EXPECT_TRUE(sky.image.empty() && sky.text.empty());
    EXPECT_EQ(sky.alpha, 1);
    // Both ends of the fill must be opaque, or whatever lies behind the scene would show through.
    EXPECT_TRUE(sky.fill.top.a == 255 && sky.fill.bottom.a == 255);
    EXPECT_EQ(intersection(sky.box, view), view);
  }
}

TEST(MainMenu, ACloudThatDriftsAwayComesRoundAgain) {
  TestGame game;
  // The node is held by reference, so the test follows this one cloud round and would not be
  // satisfied by a new one.
  const Node& cloud = *game.seen("clouds.png").front().node;
  // After 1769 frames the cloud is 0.03 short of -240, and the next step takes it past that and
  // back to 880. The last check is exact because the place is set, not added up.
  game.frames(1769);
  EXPECT_NEAR(cloud.x(), -239.97, 0.02);
  game.frames(1);
  EXPECT_EQ(cloud.x(), 880);
}

// What each banner was last told, at the start and on the way back from a stage that showed its banner.
TEST(MainMenu, PutsAwayTheBannersThatTheStartAndAStageBroughtOut) {
  // A banner may be told several things in a row, and what it shows depends on the last, so later
  // calls overwrite earlier ones.
  const auto lastWordTo = [](const std::vector<Json>& calls, const std::string& banner) {
    std::string last;
    for (const Json& call : calls)
      if (call.value("to", "") == banner) last = call.value("action", "");
    return last;
  };
  TestGame game;
  std::vector<Json> calls = game.takeCalls("ads");
  EXPECT_EQ(lastWordTo(calls, "platform"), "hide");
  EXPECT_EQ(lastWordTo(calls, "mediation"), "hide");

  game.stage(1);
  game.wait(2s);
  calls = game.takeCalls("ads");
  // Without a banner on show, the hiding checked below would prove nothing, so the test stops
  // here.
  ASSERT_EQ(lastWordTo(calls, "platform"), "show");
  ASSERT_EQ(lastWordTo(calls, "mediation"), "show");
  game.enter(loadMainMenu);
  calls = game.takeCalls("ads");
  EXPECT_EQ(lastWordTo(calls, "platform"), "hide");
  EXPECT_EQ(lastWordTo(calls, "mediation"), "hide");
}

TEST(MainMenu, TheButtonsAndTheCatcherLeadToTheSideScenes) {
  namespace SceneName = game::SceneName;
  for (const auto& [label, scene] : {std::pair{"スコアボード", SceneName::highScore},
                                     {"説  明  書", SceneName::manual},
                                     {"settingBtn", SceneName::setting},
                                     {"catcher.png", SceneName::djMode}}) {
    TestGame game(japanese);
    game.wait(3s);
    game.press(label);
    // The catcher wants two taps: the first must leave the menu in place, and the second leads on.
    if (scene == SceneName::djMode) {
      EXPECT_EQ(game.scene(), SceneName::mainMenu);
      game.press(label);
    }
    game.frames(2);
    EXPECT_EQ(game.scene(), scene);
  }
}

TEST(MainMenu, ScoresAndInstructionsHearOnlyTheirFirstRelease) {
  namespace SceneName = game::SceneName;
  for (const auto& [label, scene] :
       {std::pair{"Scores", SceneName::highScore}, {"Instructions", SceneName::manual}}) {
    SCOPED_TRACE(label);
    TestGame game;
    game.wait(3s);
    game.takeSounds();
    // The place is looked up once, so both taps land on the same spot even if the button changes
    // after the first.
    const Vec2 button = game.find(label).box.centre();
    for (int release = 0; release < 2; ++release) {
      game.down(button);
      game.up(button);
    }
    // One click for two releases shows that the second was not heard, so the scene change is not
    // asked for twice.
    EXPECT_THAT(game.takeSounds(), ElementsAre("click.wav"));
    game.frames(2);
    EXPECT_EQ(game.scene(), scene);
  }
}

TEST(FirstRun, WritesTheFirstSettingsAndShowsItsHintForOneVisit) {
  TestGame game;
  // The console names the missing record and then the language that was picked.
  EXPECT_THAT(game.takeConsole(), HasSubstr("myTable == nil ( first Play )\nen\n"));
  const Json record = Json::parse(*game.readDocument(game::settingsFile));
  EXPECT_EQ(record.size(), 16);
  // The volume is stored as text, not as a number.
  EXPECT_EQ(record["seVolume"], "0.5");
  EXPECT_TRUE(game.sees(hint));
  game.enter(loadMainMenu);
  EXPECT_FALSE(game.sees(hint));
}

TEST(FirstRun, ComesAgainAfterAResetAndAfterADamagedRecord) {
  TestGame game;
  // A setting that differs from the first-run value is needed, or the return to HARD could not be
  // told from no change.
  game.changeSettings([](game::SettingsRecord& settings) { settings.difficulty = "EASY"; });
  game.context().shared.removeAllDate = true;
  game.enter(loadMainMenu);
  EXPECT_TRUE(game.sees(hint));
  EXPECT_EQ(game.storedSettings().difficulty, "HARD");
  // The visit that carries out the reset also clears the request, so the one after it keeps its
  // settings.
  EXPECT_FALSE(game.context().shared.removeAllDate);

  // The text breaks off inside a word, so it cannot be parsed, and the whole record is replaced.
  // Nothing is rescued from it: mute ends up false although the fragment had begun to say true.
  game.writeDocument(game::settingsFile, "{\"mute\": tr");
  game.enter(loadMainMenu);
  EXPECT_TRUE(game.sees(hint));
  EXPECT_EQ(game.storedSettings().muteFlag, false);
}

TEST(FirstRun, TheArrowKeepsBobbingAtTheHeightOfItsLanguage) {
  for (const auto& [options, low] : {std::pair{harness::Options{}, 210.f}, {japanese, 230}}) {
    TestGame game(options);
    // One bob takes 500 + 800 = 1300 ms. In English the arrow is at 210 after 500 ms, at 190 after
    // 1300 and at 210 again after 1800, so the second round shows that it repeats.
    for (int bob = 0; bob < 2; ++bob) {
      game.wait(500ms);
      EXPECT_NEAR(game.find("arrow.png").box.centre().y, low, 0.01);
      game.wait(800ms);
      EXPECT_NEAR(game.find("arrow.png").box.centre().y, low - 20, 0.01);
    }
  }
}

TEST(FirstRun, AStoredRecordLeavesTheVolumeAndTheStatusBarAloneUnlessItTurnsThemOff) {
  TestGame game;
  for (const bool off : {false, true}) {
    game.changeSettings(
        [&](game::SettingsRecord& settings) { settings.muteFlag = settings.statusbarHide = off; });
    // Drops what earlier visits recorded, so the counts belong to the entry that follows.
    game.takeCalls();
    game.enter(loadMainMenu);
    const std::vector<Json> calls = game.takeCalls();
    // With the flags off no such call may come, and with them on exactly one.
    EXPECT_EQ(std::ranges::count(calls, Json{{"call", "volume"}, {"value", 0}}), off ? 1 : 0);
    EXPECT_EQ(std::ranges::count(calls, Json{{"call", "statusBar"}, {"shown", false}}), off ? 1 : 0);
  }
}

void doubleTapTheBatter(TestGame& game) {
  constexpr Vec2 batter{420, 255};
  game.tap(batter);
  game.tap(batter);
}

TEST(BatterTrick, StepsThroughGravityAndDrawModesAndPulsesFromTheFrameAfterTheTap) {
  struct Step {
    int gravity0;
    DrawMode drawMode;
    std::string sound;
    // The logo's width at the height of the pulse; the step to gravity 99 stretches it farther
    // than the others.
    float squashedWidth = 550;
  };
  TestGame game;
  game.wait(3s);
  // Seven steps make a full round, and the eighth repeats the first to show that it closes.
  // Gravity 3 stays for three steps while the draw mode changes.
  for (const Step& step : {Step{1, DrawMode::normal, "hulk.wav"},
                           {0, DrawMode::normal, "close.wav"},
                           {2, DrawMode::normal, "EXP.wav"},
                           {3, DrawMode::normal, "throw.wav"},
                           {3, DrawMode::hybrid, "resize.wav"},
                           {3, DrawMode::debug, "coin.wav"},
                           {99, DrawMode::normal, "star.wav", 750},
                           {1, DrawMode::normal, "hulk.wav"}}) {
    SCOPED_TRACE(step.sound);
    doubleTapTheBatter(game);
    // The tap alone must not move the logo yet, since the pulse starts a frame later.
    EXPECT_FLOAT_EQ(game.find("logo.png").box.width, 500);
    game.frames(11);
    // Emptying the record after frame 11 pins the sound to frame 12, where the squash is also at
    // its widest.
    game.takeCalls();
    game.frames(1);
    EXPECT_THAT(game.takeSounds(), ElementsAre(step.sound));
    EXPECT_FLOAT_EQ(game.find("logo.png").box.width, step.squashedWidth);
    EXPECT_EQ(game.context().shared.gravity0, step.gravity0);
    EXPECT_EQ(game.engine().display().drawMode(), step.drawMode);
    // Lets the logo spring back to 500, which the next round checks right after its tap.
    game.wait(700ms);
  }
}

TEST(BatterTrick, TheNextVisitRestoresTheGravityButKeepsTheDrawMode) {
  TestGame game;
  // Five steps end on gravity 3 with the hybrid mode, so both values differ from the ones at the
  // start.
  for (int step = 0; step < 5; ++step) {
    game.wait(500ms);
    doubleTapTheBatter(game);
  }
  game.enter(loadMainMenu);
  EXPECT_EQ(game.context().shared.gravity0, 99);
  EXPECT_EQ(game.engine().display().drawMode(), DrawMode::hybrid);
  // The cycle starts over with the visit: this tap gives gravity 1, as the first step does, and
  // does not go on from the fifth.
  doubleTapTheBatter(game);
  EXPECT_EQ(game.context().shared.gravity0, 1);
}

}  // namespace
}  // namespace test
