/*
 * Enters the side scenes through their transit scenes and checks the way back to the title, the
 * hiding of the banner, and the hidden double tap that unlocks the balls. One TestGame serves all
 * rounds of a loop, so each round first resets the settings file and empties the recorded calls.
 */
#include "support/TestGame.h"

namespace test {
namespace {

using namespace game::LoadModule;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SideScene, EachHidesTheBannerAndLeadsBackToTheTitleEvenWithoutSettings) {
  TestGame game;
  for (const std::string_view transit : {loadDjMode, loadManual, loadSetting, loadhighScore}) {
    SCOPED_TRACE(transit);
    // Removed in every round, since an earlier scene may have written the file again.
    std::filesystem::remove(game.document(game::settingsFile));
    game.takeCalls();
    game.enter(transit);
    EXPECT_THAT(game.takeCalls(), Contains(Json{{"call", "ads"}, {"to", "mediation"}, {"action", "hide"}}));
    game.wait(1500ms);
    game.press("backMenuM.png");
    EXPECT_THAT(game.takeSounds(), Contains("click.wav"));
    game.frames(3);
    EXPECT_EQ(game.scene(), "MainMenu");
  }
}

TEST(Urawaza, OnlyADoubleTapOnTheCornerUnlocksEveryBall) {
  TestGame game;
  for (const std::string_view transit : {loadDjMode, loadManual}) {
    SCOPED_TRACE(transit);
    game.changeSettings([](game::SettingsRecord& settings) {
      for (const game::UnlockKey key : game::unlockKeys) settings.*key = false;
      settings.difficulty = "EASY";
    });
    game.enter(transit);
    game.wait(1500ms);
    game.takeCalls();
    // The taps at (70, 30) miss the corner, and the one at (30, 60) hits it once. That last tap is
    // also the first half of the double tap completed below, so no other tap may come between
    // them.
    for (const Vec2 at : {Vec2{70, 30}, Vec2{70, 30}, Vec2{30, 60}}) game.tap(at);
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    EXPECT_EQ(game.storedSettings().lazerBallUnlock, false);

    game.tap({30, 60});
    EXPECT_FLOAT_EQ(game.find("logo.png").box.width, 500);  // the pulse starts a frame after the tap
    game.frames(1);
    EXPECT_GT(game.find("logo.png").box.width, 500);
    game.wait(250ms);
    EXPECT_THAT(game.takeSounds(), ElementsAre("coin.wav", "resize.wav"));
    const game::SettingsRecord stored = game.storedSettings();
    for (const game::UnlockKey key : game::unlockKeys) EXPECT_EQ(stored.*key, true);
    // This flag is not among unlockKeys, and the difficulty is not a ball: both show that the
    // unlocking leaves the rest of the record alone.
    EXPECT_EQ(stored.backPackUnlock, false);
    EXPECT_EQ(stored.difficulty, "EASY");
  }
}

// There the frame of the rules reaches under the corner.
TEST(Urawaza, OnTheInstructionsEmptyPageTheCornerStillTakesItsDoubleTap) {
  TestGame game;
  game.changeSettings([](game::SettingsRecord& settings) { settings.lazerBallUnlock = false; });
  game.enter(loadManual);
  game.wait(1500ms);
  game.drag({240, 160}, {180, 160}, 1);
  game.wait(200ms);
  EXPECT_FALSE(game.sees("instruction manual"));
  for (int tap = 0; tap < 2; ++tap) game.tap({30, 65});
  EXPECT_EQ(game.storedSettings().lazerBallUnlock, true);
}

}  // namespace
}  // namespace test
