/*
 * Checks the layers that lie over play, namely the pause panel, the projectile picker, the pickup
 * popup and the result, and how they share the right to stop physics. Several of them can hold
 * play at once, and it goes on when the last one lets go, whatever the order of closing. The tests
 * also follow which layer lies in front, since buttons are raised and put back as panels open and
 * close. Most enter through play(), which waits for the HUD and drops the calls made until then,
 * so later takeCalls() results belong to the overlay under test.
 */
#include "Player.h"
#include "support/PauseButtonTouches.h"

namespace test {
namespace {

TEST(Pause, StopsPlayUntilResumeAndMovesTheBanners) {
  Player player;
  player.play(1);
  player.flick();
  player.pause();
  EXPECT_THAT(player.takeBannerCalls(),
              ElementsAre("mediation hide", "mediation show 130 215", "platform hide"));
  // A copy, not a reference, so it keeps the place at the pause while the ball moves on after the
  // resume.
  const Vec2 hammer = player.lastBall().position();
  player.frames(30);
  EXPECT_EQ(player.lastBall().position(), hammer);
  EXPECT_FALSE(player.status()->isRunning || player.sees("PauseButton"));

  player.resume();
  EXPECT_THAT(player.takeBannerCalls(), Contains("mediation show 120 -110"));
  EXPECT_NE(player.lastBall().position(), hammer);
  EXPECT_FALSE(player.sees("PauseMenuButton"));
  EXPECT_TRUE(player.sees("PauseButton") && player.sees("PauseRestartButton"));
}

TEST(Pause, MuteIsStoredAndShownAtTheNextVisit) {
  Player player;
  player.play(1);
  player.pause();
  // The picture names what a press will do: mute.png shows while the sound is on, mutestop.png
  // while it is off.
  player.press("mute.png");
  EXPECT_EQ(player.takeCalls("volume").back()["value"], 0);
  EXPECT_EQ(player.storedSettings().muteFlag, true);

  // play() changes just the difficulty and the picker's key, so the stored mute flag lives on and
  // decides which button the new visit shows.
  player.play(1);
  player.pause();
  player.press("mutestop.png");
  EXPECT_EQ(player.takeCalls("volume").back()["value"], 0.5);
  EXPECT_EQ(player.storedSettings().muteFlag, false);
  EXPECT_TRUE(player.sees("mute.png"));
}

// The play scene hides the status bar when the settings say so, and lets it show, translucent, only
// while the pause panel is out.
TEST(Pause, TheStatusBarShowsOnlyWhilePausedWhenTheSettingsHideIt) {
  for (const std::optional<bool> statusbarHide : {std::optional{true}, {false}, {}}) {
    SCOPED_TRACE(statusbarHide ? std::to_string(*statusbarHide) : "unset");
    // An unset key compares unequal to true, so it counts as not hiding, just like false.
    const bool hides = statusbarHide == true;
    const auto statusBarCalls = [](Player& player) {
      std::vector<bool> shown;
      for (const Json& call : player.takeCalls("statusBar")) shown.push_back(call["shown"]);
      return shown;
    };
    Player player;
    player.changeSettings([&](SettingsRecord& settings) { settings.statusbarHide = statusbarHide; });
    player.takeCalls();
    // Entered with stage(), because play() would throw away the status bar call made on entry.
    player.stage(1);
    // hides serves as the length of the list: one call with this value when the settings hide the
    // bar, and no call at all otherwise.
    EXPECT_EQ(statusBarCalls(player), std::vector<bool>(hides, false));
    player.wait(1500ms);
    player.pause();
    EXPECT_EQ(statusBarCalls(player), std::vector<bool>(hides, true));
    player.resume();
    EXPECT_EQ(statusBarCalls(player), std::vector<bool>(hides, false));
  }
}

TEST(Pause, RestartBeginsAfreshAndMenuLeaves) {
  Player player;
  player.play(3);
  // Uses up a ball, so that the 50 found after the restart shows a new start rather than the old
  // count.
  player.flick();
  player.press("PauseRestartButton");
  // The stage's name appears 1.5 seconds after entry, once the banner has slid in.
  player.wait(1600ms);
  EXPECT_TRUE(player.sees("Stage03"));
  EXPECT_EQ(player.ballsLeft(), 50);

  player.pause();
  player.press("PauseMenuButton");
  player.frames(2);
  EXPECT_EQ(player.scene(), "MainMenu");
}

TEST(Pause, ASuspendPausesSilentlyAndCostsTheSmallRestartButton) {
  Player player;
  player.play(1);
  player.suspend();
  // The second suspend finds the game already paused and must not lay another shade, which a
  // single resume would leave behind.
  player.suspend();
  player.wait(50ms);
  EXPECT_FALSE(player.physicsRuns());
  // Unlike a press on the pause button, a suspend sends no banner calls or any others.
  EXPECT_THAT(player.takeCalls(), IsEmpty());

  player.resume();
  EXPECT_TRUE(player.physicsRuns());
  EXPECT_FALSE(player.sees("PauseRestartButton"));
  // The shade has no name to look for, so it is known by its looks: black, at least 1000 wide and
  // 0.3 opaque.
  for (const Sight& sight : harness::sightsOf(player.engine().display())) {
    EXPECT_FALSE(sight.fill == Paint(black) && sight.box.width >= 1000 &&
                 std::abs(sight.alpha - 0.3f) < 0.01f)
        << "a second suspend left a shade";
  }
}

TEST(Pause, ASuspendsShadeDarkensThePanelButNotItsButtons) {
  for (const bool suspended : {false, true}) {
    SCOPED_TRACE(suspended);
    Player player;
    player.play(1);
    if (suspended) {
      player.suspend();
      player.wait(50ms);
    } else {
      player.pause();
    }
    const auto shade = player.placeWhere([](const Sight& sight) {
      return sight.fill == Paint(black) && sight.box.width >= 1000 && std::abs(sight.alpha - 0.3f) < 0.01f;
    });
    // After a plain pause the shade lies behind the panel, after a suspend in front of it. In both
    // cases the buttons lie in front of the shade and stay bright.
    EXPECT_EQ(shade > player.placeOf("bg.png"), suspended);
    for (const char* button : {"PauseMenuButton", "PauseRestartButton", "ResusmeButton", "MuteOnButton"})
      EXPECT_GT(player.placeOf(button), shade) << button;
  }
}

// Another finger's throw frees the camera while the first holds the pause button. Only a release on the
// button holds it still again, as its press did.
TEST(Pause, ThePauseButtonsPressAndItsReleaseOnItHoldTheCamera) {
  // The table is shared with another suite, so its last column, pansInEditor, goes unused here.
  for (const auto& [phase, next, at, pansInPlay, pansInEditor] : pauseButtonTouches) {
    SCOPED_TRACE(phase);
    Player player;
    player.engine().input().enableMultitouch();
    player.play(1);
    player.down({20, 20});
    player.down(onPitcher, 1);
    player.up(onPitcher + Vec2{-30, 0}, 1);
    // Makes sure that the second finger's throw took place, since it is what frees the camera.
    ASSERT_EQ(player.ballsLeft(), 49);
    // A row with `began` stands for the press alone: finger 0 is already down and gets no further
    // event.
    if (next != Touch::Phase::began) player.engine().input().send(next, 0, at);

    // Gives the camera time to come to rest after the throw, so that a change of the world's
    // position comes from the drag of 40 that follows.
    player.wait(100ms);
    const Vec2 before = player.world().position();
    player.down(onSky, 1);
    player.move(onSky + Vec2{-40, 0}, 1);
    player.up(onSky + Vec2{-40, 0}, 1);
    EXPECT_EQ(player.world().position() != before, pansInPlay);
  }
}

// Stage 6's pickup, and the popup that it opens over the HUD.
constexpr const char* popup = "The Iron Ball has been unlocked.";
// The key is set to false so that the stage still has its pickup to offer. The ball is put right
// on it, and the wait lets the popup open. Physics stands still on return, held by the popup.
void openPickupPopup(Player& player) {
  player.play(6, [](SettingsRecord& settings) { settings.ironBallUnlock = false; });
  player.throwOnto(player.bodies("newItem").front()->position());
  player.wait(2000ms);
}

// The pickup's popup is put in front of the HUD's buttons; a pause and a Resume bring both back out.
TEST(Pause, ThePauseAndResumeRaiseTheHudsButtonsInFrontOfAPopup) {
  Player player;
  openPickupPopup(player);
  ASSERT_GT(player.placeOf(popup), player.placeOf("PauseButton"));

  player.pause();
  player.resume();
  for (const char* button : {"PauseButton", "PauseRestartButton"})
    EXPECT_GT(player.placeOf(button), player.placeOf(popup)) << button;
}

TEST(Pause, ResumingInTheInstantOfAClearDoesNotLoseIt) {
  Player player;
  player.play(1);
  // Stops in the frame of the touch, so the stage is cleared but its result is not yet out when
  // the pause button is pressed.
  player.touchMitt();
  player.press("PauseButton");
  player.wait(50ms);
  player.resume();

  EXPECT_TRUE(player.sees("YOU WIN"));
  EXPECT_EQ(player.readDocument("Stage01.data"), "9900");
  // The resume gives up the pause's hold alone; the result has one of its own, which must remain.
  EXPECT_FALSE(player.physicsRuns() || player.sees("PauseButton")) << "the result still holds play";
}

TEST(Picker, ItsButtonGoesBackBehindAPopupThatCoveredIt) {
  Player player;
  openPickupPopup(player);
  ASSERT_LT(player.placeOf("backPackBtn"), player.placeOf(popup));

  player.press("backPackBtn");
  // While the picker is open its button lies in front of it, because the same button has to be
  // pressed again to close it.
  ASSERT_GT(player.placeOf("backPackBtn"), player.placeOf("Normal Ball"));
  player.press("backPackBtn");
  EXPECT_LT(player.placeOf("backPackBtn"), player.placeOf(popup));
  EXPECT_LT(player.placeOf("backPackBtn"), player.placeOf("PauseButton")) << "as it was made";
}

// A note in the HUD lies just in front of the button, and goes while the picker is open.
TEST(Picker, ItsButtonGoesBackToItsPlaceThoughWhatLayJustInFrontOfItHasGone) {
  Player player;
  player.play(1);
  Group& button = *player.find("backPackBtn").node->parent();
  Group& hud = *button.parent();
  Node& note = hud.add<Rect>({.box = {0, 0, 1, 1}});
  hud.insertBehind(note, &button);
  // The first call puts the note just behind the button and this one puts the button behind the
  // note, so the note ends up directly in front of it.
  hud.insertBehind(button, &note);  // which leaves the button where it was
  ASSERT_LT(player.placeOf("backPackBtn"), player.placeOf("PauseButton"));

  player.press("backPackBtn");
  // The place to return to can't be found by way of the note any more, since the note is gone
  // before the picker closes.
  note.remove();
  player.press("backPackBtn");
  EXPECT_FALSE(player.sees("Normal Ball"));
  EXPECT_LT(player.placeOf("backPackBtn"), player.placeOf("PauseButton")) << "as it was made";
}

TEST(Overlays, NoneStartsPhysicsUnderThePickupPopupOrTheOtherWayRound) {
  Player player;
  openPickupPopup(player);
  ASSERT_FALSE(player.physicsRuns());

  // The popup holds physics all the way to its OK. Pausing and picking each add a hold and take it
  // back, so physics stays still. Then the order is turned round: OK closes the popup under the
  // pause, and the resume, now the last to let go, starts physics.
  player.pause();
  player.resume();
  EXPECT_FALSE(player.physicsRuns());
  player.pick(BallKind::normalBall);
  EXPECT_FALSE(player.physicsRuns());

  player.pause();
  player.press("OK");
  EXPECT_FALSE(player.physicsRuns());
  player.resume();
  EXPECT_TRUE(player.physicsRuns());
}

TEST(Picker, IsOfferedOnlyOnceUnlockedAndWhilePlayRuns) {
  Player player;
  player.play(1, [](SettingsRecord& settings) { settings.backPackUnlock = false; });
  EXPECT_FALSE(player.sees("backpack.png"));

  // play() sets the picker's key to true before applying a change, so this visit has the button
  // again without a change of its own.
  player.play(1);
  player.pause();
  EXPECT_FALSE(player.sees("backpack.png"));
}

TEST(Picker, HoldsPlayAndThePauseButtonUntilItsButtonClosesIt) {
  Player player(japanese);
  player.play(1);
  player.press("backpack.png");
  EXPECT_TRUE(player.sees("レーザーボール"));
  // The press has no effect while the picker is open: the pause panel's menu button must not
  // appear.
  player.pause();
  EXPECT_FALSE(player.physicsRuns() || player.sees("PauseMenuButton"));

  player.press("backpack.png");
  EXPECT_FALSE(player.sees("レーザーボール"));
  EXPECT_TRUE(player.physicsRuns());
}

// Three rows of three, across the middle of the screen, in the order of their ids, each kind named in its
// own button.
TEST(Picker, LaysTheNineKindsOutThreeByThreeEachNamedInItsButton) {
  Player player;
  player.play(1);
  player.press("backPackBtn");
  // A cell is found by its id as text, the same name that pick() presses.
  const auto cell = [&player](int id) { return player.find(std::to_string(id)).box; };
  for (int id = 1; id <= 9; ++id) {
    SCOPED_TRACE(id);
    // Id 6 gives row 1 and column 2, so its height is compared with that of cell 4, the first of
    // its row, and its x with that of cell 3, the top of its column.
    const int row = (id - 1) / 3;
    const int column = (id - 1) % 3;
    EXPECT_NEAR(cell(id).centre().y, cell(1 + 3 * row).centre().y, 0.5f);
    EXPECT_NEAR(cell(id).centre().x, cell(1 + column).centre().x, 0.5f);
    if (column > 0) {
      // Neighbours in a row may overlap by up to 15, rows by no more than 1.
      EXPECT_GE(cell(id).left, cell(id - 1).right() - 15) << "beside the one before";
    }
    if (row > 0) {
      EXPECT_GE(cell(id).top, cell(id - 3).bottom() - 1) << "below the one above";
    }
    const Box screen = Box::between({0, 0}, game::contentSize);
    EXPECT_TRUE(screen.contains({cell(id).left, cell(id).top}) &&
                screen.contains({cell(id).right(), cell(id).bottom()}))
        << "whole on the screen";
  }
  EXPECT_NEAR((cell(1).left + cell(3).right()) / 2, game::screenCentre.x, 1) << "the grid is centred";
  constexpr std::array names{"Normal Ball", "Iron Ball",   "Grenade",   "Pain Shot",     "Demolisher",
                             "Bouncy Ball", "Bouncy Shot", "Destroyer", "Particle Lance"};
  // The names are in the order of the ids, which start at 1, hence the index id - 1.
  for (int id = 1; id <= 9; ++id)
    EXPECT_TRUE(cell(id).contains(player.find(names.at(id - 1)).box.centre())) << names.at(id - 1);
}

TEST(Picker, RefusesAKindUnlessItsKeyIsTrueAndPlatesItOnlyIfFalse) {
  Player player;
  player.play(1, [](SettingsRecord& settings) {
    // The two locked states differ: false puts a plate over the kind and hides its name, while an
    // unset key leaves the kind looking normal. Both refuse the choice.
    settings.painShotUnlock = false;
    settings.ironShotGunBallUnlock.reset();
  });
  player.press("backPackBtn");
  ASSERT_EQ(player.seen("sgb.png").size(), 1);
  EXPECT_TRUE(player.find("4").box.contains(player.find("sgb.png").box.centre()));
  EXPECT_FALSE(player.sees("Pain Shot"));
  // Chooses the iron ball before the refusals. The throw at the end must still use it, which shows
  // that a refused kind doesn't replace the choice.
  player.press("2");

  for (const BallKind locked : {BallKind::painShot, BallKind::ironShotGunBall}) {
    player.pick(locked);
    // A refused press closes the picker too, so play goes on while the notice is shown.
    EXPECT_TRUE(player.sees("This item is locked…") && player.physicsRuns());
    player.wait(1500ms);
    EXPECT_FALSE(player.sees("This item is locked…"));
  }
  player.flick();
  EXPECT_EQ(player.balls().size(), 1);
  EXPECT_TRUE(player.sees("ironBall.png"));
}

TEST(Picker, AClearClosesItAndKeepsPlayStill) {
  Player player;
  player.play(1);
  // The stage is cleared but the result is not out yet, so the picker is opened in the gap between
  // the two.
  player.touchMitt();
  player.press("backPackBtn");
  // The picker gives way to the result, and its closing must not start physics, which stays still
  // until playOn().
  EXPECT_FALSE(player.sees("Normal Ball") || player.physicsRuns());
  player.playOn();
  EXPECT_TRUE(player.physicsRuns());
}

}  // namespace
}  // namespace test
