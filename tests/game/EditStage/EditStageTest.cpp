/*
 * Covers the editor around the throwing: how a stage stands and is layered, what the pause and the
 * picker hold still, and how the camera drags and zooms. The tests act through touches and read
 * back what is on the screen, where the world node stands and whether physics runs. Physics can be
 * held by more than one thing at once, so the pause tests stack the holds and lift them one by
 * one.
 */
#include "support/PauseButtonTouches.h"
#include "support/TestEditor.h"

namespace test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

TEST(EditStage, TheDefaultFrameSettlesOnAFloorWithAGap) {
  TestEditor game;
  // At x -50 the freed block finds no floor and falls past y 600, as y grows downwards, while
  // wood1 comes to rest near 225. A lost block is no result, so the outcome stays none.
  game.load({{"myObject1X", -50}, {"myObject1B", "dynamic"}});
  game.wait(3s);
  const Json stage = game.save();
  EXPECT_NEAR(stage["wood1Y"], 225, 1);
  EXPECT_GT(stage["myObject1Y"], 600);
  EXPECT_EQ(game.status()->result, game::Outcome::none);
}

TEST(EditStage, SlantedGravityIsLightHere) {
  TestEditor game;
  EXPECT_EQ(game.scope().physics.gravity(), (Vec2{0, 6}));
  game.context().shared.gravity0 = 3;
  // The slot is entered again so that the stage is set up under the changed setting. The pull then
  // leans to the left and is much weaker than the usual 6.
  game.slot(TestEditor::slotNumber);
  EXPECT_EQ(game.scope().physics.gravity(), (Vec2{-1, 1}));
}

TEST(EditStage, TheLastFourBuiltInStagesHaveNamesAndCredits) {
  TestEditor game;
  game.slot(12);
  EXPECT_TRUE(game.sees("Mirror"));
  EXPECT_TRUE(game.sees("作:Pelliskさん"));
  // Slot 15 has no name of its own and shows its number instead.
  game.slot(15);
  EXPECT_TRUE(game.sees("Edit15"));
}

// Back to front: the background; the world; the selected block's tools; the HUD's band and its title; and
// the pause button and the tools over the band.
TEST(EditStage, TheBackgroundTheWorldAnObjectsToolsTheHudAndTheToolbarLieInThatOrder) {
  TestEditor game;
  game.tap(TestEditor::purpleBlock);
  const std::vector<std::ptrdiff_t> backToFront{
      game.placeWhere([](const Sight& sight) {
        return sight.fill == Paint(Gradient{.from = {20, 50, 50}, .to = {200, 190, 150}});
      }),
      game.placeOf("Pitcher1.png"),
      game.placeOf("stop.png"),
      game.placeOf("bricks.png"),
      game.placeOf("Edit20"),
      game.placeOf("zoomBtn"),
  };
  EXPECT_TRUE(std::ranges::is_sorted(backToFront)) << testing::PrintToString(backToFront);
  EXPECT_GT(game.placeOf("Option.png"), game.placeOf("bricks.png"));
}

// Whole on the screen, with nothing in front of any of it but a veil over all of the screen. Boxes that
// only touch, as a line of text and a button below it may, cover nothing.
testing::AssertionResult seenWhole(const TestEditor& game, std::string_view text) {
  const std::vector<Sight> sights = harness::sightsOf(game.engine().display());
  const auto shown = std::ranges::find(sights, text, &Sight::text);
  if (shown == sights.end()) return testing::AssertionFailure() << "not shown";
  const Box box = shown->box;
  const Box screen = Box::around(game::screenCentre, game::contentSize);
  if (box.left < screen.left || box.right() > screen.right())
    return testing::AssertionFailure() << "cut by the screen's edge";
  // The sights are listed from back to front, so only those after the text can cover it.
  for (auto front = std::next(shown); front != sights.end(); ++front) {
    // A veil is at most half opaque and reaches both the top left and the bottom right corner of
    // the screen. It dims the text but does not hide it.
    const bool veil = front->alpha <= 0.5f && front->box.contains({screen.left, screen.top}) &&
                      front->box.contains({screen.right(), screen.bottom()});
    const Box covered = intersection(front->box, box);
    // An overlap up to one pixel wide or high is let through: 40 by 0.5 passes, 40 by 2 fails.
    if (covered.width > 1 && covered.height > 1 && !veil)
      return testing::AssertionFailure()
             << "behind " << front->text << front->image << " at x " << front->box.left;
  }
  return testing::AssertionSuccess();
}

// The pause pushes the title aside, and that of a locked stage off the screen: whole, never in part.
// The picker button and the toolbar stay clear of it, and of the credit below it while play runs.
TEST(EditStage, ABuiltInTitleIsSeenWholeOrNotAtAllAndItsCreditClearOfTheTools) {
  for (const auto& [slot, title, credit] : std::to_array<std::tuple<int, const char*, const char*>>(
           {{11, "Untitled", "作:NO NAME"},
            {12, "Mirror", "作:Pelliskさん"},
            {13, "Rebound", "(レーザーボール推奨)作:Pelliskさん"},
            {14, "強運", "作:Morvathさん"}})) {
    SCOPED_TRACE(slot);
    TestEditor game;
    game.slot(slot);
    EXPECT_TRUE(seenWhole(game, title)) << "locked";
    EXPECT_TRUE(seenWhole(game, credit)) << "locked";
    // Pausing the locked stage has to take the title off the display altogether. The second press
    // resumes, and only then is the stage unlocked.
    game.pressCorner();
    EXPECT_FALSE(game.sees(title));
    game.pressCorner();
    game.press("lockOn.png");
    EXPECT_TRUE(seenWhole(game, title)) << "unlocked";
    EXPECT_TRUE(seenWhole(game, credit)) << "unlocked";
    game.pressCorner();
    EXPECT_TRUE(seenWhole(game, title)) << "paused";
    // The finger is left down, as the title must stay clear of the button in its held state too.
    game.down(game.find("backpack.png").box.centre());
    EXPECT_TRUE(seenWhole(game, title)) << "with the picker button held";
  }
}

TEST(EditorPause, ResumeUndoesAllOfIt) {
  TestEditor game;
  game.tap(TestEditor::purpleBlock);
  game.pressCorner();
  EXPECT_FALSE(game.status()->isRunning);
  EXPECT_FALSE(game.seesToolbar());
  EXPECT_FALSE(game.sees("zoomBtn"));
  // The title's place tells the state: its centre is at x 410 while paused and at 230 in play on
  // an unlocked stage.
  EXPECT_FLOAT_EQ(game.find("Edit20").box.centre().x, 410);
  EXPECT_FALSE(game.cameraPans());
  // The pause holds the camera, and a press on SAVE frees it although the panel is still open.
  game.press("SaveButton");
  EXPECT_TRUE(game.cameraPans());

  game.down({20, 20});  // twice before the panel has moved
  game.up({20, 20});
  // Two touches in quick succession must end as one resume. If the second were taken as a new
  // pause, physics would stand still here.
  game.pressCorner();
  EXPECT_TRUE(game.physicsRuns());
  EXPECT_FALSE(game.sees("SaveButton"));
  EXPECT_FLOAT_EQ(game.find("Edit20").box.centre().x, 230);
}

// Each takes a tap anywhere on its picture.
TEST(EditorPause, TheFileButtonsStandWholeOnTheScreenAndApart) {
  TestEditor game;
  game.pressCorner();
  game.wait(100ms);
  const Box screen = Box::around(game::screenCentre, game::contentSize);
  std::vector<Box> placed;
  for (const char* button : {"SaveButton", "LoadButton", "mailBtn"}) {
    const Box box = game.find(button).box;
    EXPECT_TRUE(screen.contains({box.left, box.top}) && screen.contains({box.right(), box.bottom()}))
        << button;
    // Each box is compared with those placed before it, so every pair is checked once.
    for (const Box& other : placed) EXPECT_FALSE(box.overlaps(other)) << button;
    placed.push_back(box);
  }
}

TEST(EditorPause, EveryTouchOnTheButtonHoldsTheCameraUntilAToolFreesIt) {
  TestEditor game;
  game.drag({20, 20}, {20, 120}, 2);
  EXPECT_FALSE(game.cameraPans()) << "slid off, so nothing opened";
  game.press("zoomBtn");
  EXPECT_TRUE(game.cameraPans());

  game.press("backpack.png");
  // The picker keeps the panel from opening, yet the touch still takes hold of the camera, and
  // closing the picker does not give it back.
  game.pressCorner();
  game.press("backpack.png");
  EXPECT_FALSE(game.cameraPans()) << "pressed under the picker";
}

// A second finger frees the camera with a tool while the first holds the pause button. Whatever that
// touch does next, on the button or off it, holds the camera again.
TEST(EditorPause, EveryPhaseOfATouchOnTheButtonHoldsTheCamera) {
  for (const auto& [phase, next, at, pansInPlay, pansInEditor] : pauseButtonTouches) {
    SCOPED_TRACE(phase);
    TestEditor game;
    game.engine().input().enableMultitouch();
    game.down({20, 20});
    const Vec2 zoom = game.find("zoomBtn").box.centre();
    game.down(zoom, 1);
    game.up(zoom, 1);
    // The touch that began is the one already sent above, so that case needs nothing more.
    if (next != Touch::Phase::began) game.engine().input().send(next, 0, at);

    game.frames(10);
    // Whether the camera is held is found out by trying: a second finger drags 20 pixels over
    // empty sky, and the world either moves or it does not.
    const Vec2 before = game.world().position();
    game.down(TestEditor::emptySky, 1);
    game.frames(1);
    game.move(TestEditor::emptySky + Vec2{20, 0}, 1);
    game.frames(1);
    game.up(TestEditor::emptySky + Vec2{20, 0}, 1);
    EXPECT_EQ(game.world().position() != before, pansInEditor);
  }
}

TEST(EditorPause, ASuspendPausesQuietlyAndOnlyWhilePlayRuns) {
  TestEditor game;
  game.press("backpack.png");
  game.suspend();
  game.pressCorner();
  EXPECT_FALSE(game.sees("SaveButton")) << "neither opens the panel under the picker";
  game.press("backpack.png");

  game.takeCalls();
  game.suspend();
  // The second suspend finds play already paused and must change nothing. Quietly means that no
  // call at all is recorded, not even a sound.
  game.suspend();
  game.frames(3);
  EXPECT_THAT(game.takeCalls(), IsEmpty());
  EXPECT_FALSE(game.physicsRuns());
  EXPECT_FLOAT_EQ(game.find("Edit20").box.centre().x, 410);
}

TEST(EditorPause, MuteIsStored) {
  TestEditor game;
  game.pressCorner();
  game.takeCalls();
  // One press has to reach three places: the volume that is played, the stored settings and the
  // picture on the button.
  game.press("mute.png");
  EXPECT_EQ(game.takeCalls("volume").at(0)["value"], 0);
  EXPECT_EQ(game.storedSettings().muteFlag, true);
  EXPECT_TRUE(game.sees("mutestop.png"));
}

// The picker and the pause panel each hold physics on their own. A drag, the body-type button or a
// choice of ball made meanwhile must not start it, and lifting one hold must leave the other in
// force.
TEST(EditorPause, PhysicsRunsOnlyWhenNothingHoldsIt) {
  TestEditor game;
  game.press("backpack.png");
  game.tap({260, 280});  // the batter, below the picker's cells
  EXPECT_FALSE(game.physicsRuns()) << "after a drag under the picker";
  game.press("stop.png");
  EXPECT_FALSE(game.physicsRuns()) << "after the body-type button under the picker";
  game.press("backpack.png");

  game.pressCorner();
  game.tap(TestEditor::purpleBlock);
  game.press("stop.png");
  game.pick(game::BallKind::ironBall);
  EXPECT_FALSE(game.physicsRuns()) << "after all three under the pause panel";
  // This press opens the picker while the panel is still up. The corner button then lifts only the
  // pause, and physics starts once the last press closes the picker.
  game.press("backpack.png");
  game.pressCorner();
  EXPECT_FALSE(game.physicsRuns()) << "after Resume under the picker";
  game.press("backpack.png");
  EXPECT_TRUE(game.physicsRuns());
}

TEST(EditorCamera, ADragStopsAtTheBounds) {
  TestEditor game;
  game.press("lockOff.png");
  // The world starts at 50, 150, and the drag would take it to 500, 360. Both axes stop at 300
  // instead.
  game.drag({20, 100}, {470, 310}, 1);
  EXPECT_EQ(game.world().position(), (Vec2{300, 300}));
  // From 300 down to -2340 is 2640 pixels, which takes 13 drags of 210, so 15 are enough to run
  // into both lower bounds.
  for (int i = 0; i < 15; ++i) game.drag({470, 310}, {200, 100}, 1);
  EXPECT_EQ(game.world().position(), (Vec2{-2520, -2340}));
}

TEST(EditorCamera, ADragBringsAFarOutWorldBack) {
  TestEditor game;
  // LOAD takes a position of a million as it is. The bounds come in with the first drag, which
  // lands the world on 300.
  game.load({{"p0X", 1e6}});
  game.drag(TestEditor::emptySky, {400, 250}, 1);
  EXPECT_EQ(game.world().x(), 300);
}

TEST(EditorCamera, ADoubleTapZoomsOnlyALockedStage) {
  TestEditor game;
  const auto scaleAfterDoubleTap = [&] {
    game.tap(TestEditor::emptySky);
    game.tap(TestEditor::emptySky);
    // Half a second lets the zoom finish and keeps the next pair of taps apart from this one.
    game.wait(500ms);
    return game.world().scale().x;
  };
  // A double tap leads to neither 0.8 nor anything near it, so an unchanged 0.8 shows that the
  // unlocked stage ignored the taps. Once locked, the first pair leads to 0.5 and the second to 1,
  // which also brings the world back to its starting place.
  game.load({{"p0scaleX", 0.8}, {"p0scaleY", 0.8}});
  EXPECT_EQ(scaleAfterDoubleTap(), 0.8f);
  game.press("lockOff.png");
  EXPECT_EQ(scaleAfterDoubleTap(), 0.5f);
  EXPECT_EQ(scaleAfterDoubleTap(), 1);
  EXPECT_EQ(game.world().position(), (Vec2{50, 150}));
}

TEST(EditorCamera, ADoubleTapOnAnObjectThatKeepsItsTouchZoomsToo) {
  TestEditor game;
  game.load({{"p0scaleX", 0.8}, {"p0scaleY", 0.8}});
  game.press("pitcherMoveBtn");
  game.press("lockOff.png");
  // The orb is the handle that the pitcher tool brings out. It takes touches for itself, yet two
  // taps on it must still count for the camera.
  const Vec2 handle = game.find("orb.png").box.centre();
  game.tap(handle);
  game.tap(handle);
  game.wait(500ms);
  EXPECT_EQ(game.world().scale().x, 0.5f);
}

TEST(EditorCamera, AZoomStepMovesEachAxisFromItsOwnScale) {
  TestEditor game;
  game.load({{"p0scaleX", 0.5}, {"p0scaleY", 0.8}});
  game.press("zoomBtn");
  game.wait(100ms);
  // A step adds 0.05 to each axis, so 0.5 becomes 0.55 and 0.8 becomes 0.85. Working out both from
  // x would flatten the world.
  EXPECT_FLOAT_EQ(game.world().scale().x, 0.55f);
  EXPECT_FLOAT_EQ(game.world().scale().y, 0.85f);
}

// A step that begins within the limits may end past them; the next press then does nothing.
TEST(EditorCamera, TheZoomButtonsStepWhileTheScaleFoundIsWithinTheirLimits) {
  struct Case {
    const char* button;
    float from;
    long steps;
    float last;
  };
  // From 0.5, panBtn goes through 0.45, 0.4, 0.35 and 0.3 to 0.25. From 0.32 it takes one step to
  // 0.27 and then refuses, so the last scale depends on where the steps began and is not a fixed
  // end.
  for (const auto& [button, from, steps, last] :
       {Case{"zoomBtn", 0.5f, 36, 2.3f}, {"panBtn", 0.5f, 5, 0.25f}, {"panBtn", 0.32f, 1, 0.27f}}) {
    SCOPED_TRACE(testing::Message() << button << ", " << steps << " steps");
    TestEditor game;
    game.load({{"p0scaleX", from}, {"p0scaleY", from}});
    game.takeCalls();
    // Forty presses are more than the longest case can use. Steps are counted by their sounds, so
    // a refused press must be silent as well.
    for (int press = 0; press < 40; ++press) {
      game.press(button);
      game.wait(100ms);
    }
    EXPECT_NEAR(game.world().scale().x, last, 0.0001f);
    EXPECT_THAT(game.takeSounds(), AllOf(SizeIs(steps), Each("resize.wav")));
  }
}

}  // namespace
}  // namespace test
