/*
 * Follows a push button through whole touches: press, moves, release and cancel. A release counts
 * only if the touch both began and ended on the button, while the listener for phases hears the
 * touch wherever it goes. The last test lets buttons vanish during their own press and checks that
 * the rest of the touch reaches nothing else.
 */
#include "engine/widgets/PushButton.h"
#include "support/Sandbox.h"

namespace test {
namespace {

// At rest the button spans x 60 to 140 and y 80 to 120; pressed, its picture shrinks to x 70 to
// 130 and y 90 to 110. The point (138, 118) lies between the two.
constexpr PushButton::Def button{
    .id = "button", .file = "sg.png", .size = {80, 40}, .pressedSize = {60, 20}, .at = {100, 100}};

TEST(PushButton, ActsOnlyOnATouchThatBeginsAndEndsOnIt) {
  Sandbox game;
  int releases = 0;
  game.view().add<PushButton>(button, [&] { ++releases; });

  game.drag({100, 100}, {200, 100}, 2);
  game.drag({200, 100}, {100, 100}, 2);
  game.down({100, 100});
  game.cancel({100, 100});
  EXPECT_EQ(releases, 0);

  game.down({138, 118});  // on the rim that the pressed picture gives up
  EXPECT_EQ(game.find("button").box.size(), (Vec2{60, 20}));
  // The area for touches does not shrink with the picture. If it did, a press on the rim would
  // lose its release.
  game.up({138, 118});
  EXPECT_EQ(game.find("button").box.size(), (Vec2{80, 40}));
  EXPECT_EQ(releases, 1);
}

TEST(PushButton, HearsEveryPhaseOfItsOwnTouchWhereverTheFingerGoes) {
  Sandbox game;
  int phases = 0;
  game.view().add<PushButton>(button).onEveryPhase([&] { ++phases; });

  game.drag({200, 100}, {100, 100}, 2);  // begun elsewhere
  EXPECT_EQ(phases, 0);
  game.drag({100, 100}, {200, 100}, 2);  // a press, two moves and a release, all but one off it
  EXPECT_EQ(phases, 4);
  game.down({100, 100});
  game.cancel({100, 100});
  // A cancel counts as a phase too, so the press and the cancel add 2 to the 4.
  EXPECT_EQ(phases, 6);
}

TEST(PushButton, KeepsItsReleaseAndItsTapFromWhateverTakesItsPlace) {
  Sandbox game;
  int strays = 0;
  // Covers the whole view behind the buttons and takes any touch or tap that gets past them, so a
  // stray one is sure to be counted.
  Rect& world = game.rect({0, 0, 480, 320});
  world.onTap([&](const Tap&) { return ++strays > 0; });
  world.onTouch([&](const Touch&) {
    ++strays;
    return Reply::take;
  });
  auto& removed = game.view().add<PushButton>(button, [&] { ++strays; });
  auto& hidden = game.view().add<PushButton>(button, [&] { ++strays; });
  removed.onPress([&] { removed.remove(); });
  hidden.onPress([&] { hidden.hide(); });

  // The two buttons lie on each other, so this tap uses up one of them and the next press the
  // other. Their releases find the button already gone.
  game.tap({100, 100});
  game.down({100, 100});
  // Here a frame passes between press and release, so the release comes when the change has long
  // taken effect.
  game.frames(1);
  game.up({100, 100});
  EXPECT_FALSE(game.sees("button"));
  EXPECT_EQ(strays, 0);
}

}  // namespace
}  // namespace test
