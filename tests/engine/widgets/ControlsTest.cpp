/*
 * Drives the controls with simulated touches and compares what they report and show. The fixture
 * puts them on a page that scrolls, so a touch may belong either to the control or to the page,
 * and several tests check which of them wins. Reports arrive through note as whole numbers, with
 * false as 0 and true as 1. While the page has not scrolled, its coordinates are those of the
 * screen.
 */
#include "engine/widgets/Checkbox.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SegmentedControl.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Switch.h"
#include "support/Sandbox.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every control stands at (100, 100) on a long page that scrolls, and writes down what it reports.
class ControlsTest : public testing::Test {
 protected:
  static constexpr Vec2 corner{100, 100};
  // The middle of the slider, 100 + 120 / 2 across, where the knob stands at a value of 50. It
  // travels from x 110 for 0 to x 210 for 100.
  static constexpr Vec2 knob{160, 118};

  ControlsTest() {
    page = &game.scope().view.add<ScrollView>({.frame = {0, 0, 480, 320}, .scrollsDown = true}).content();
    // Taller than the frame, so that the page has somewhere to scroll.
    page->add<Rect>({.box = {0, 0, 10, 1000}});
  }
  // Its knob travels one pixel for each unit.
  Slider& addSlider() { return page->add<Slider>({.id = "knob", .topLeft = corner, .width = 120}, note); }

  Sandbox game;
  Group* page = nullptr;
  std::vector<int> reports;
  std::function<void(int)> note = [this](int value) { reports.push_back(value); };
};

TEST_F(ControlsTest, SliderStartsInTheMiddleAndReportsOnlyChanges) {
  EXPECT_EQ(addSlider().value(), 50);
  // Taking hold of the knob off its centre must not make it jump.
  game.tap(knob + Vec2{7, 0});
  EXPECT_THAT(reports, IsEmpty());
  // The 9 steps move a third of a pixel each, yet only whole units are reported. The finger keeps
  // its distance of 7 from the centre, so the 3 pixels end at 47.
  game.drag(knob + Vec2{7, 0}, knob + Vec2{4, 0}, 9);
  EXPECT_THAT(reports, ElementsAre(49, 48, 47));
  // Away from the knob, a tap sends it to the finger: 130 - 110 = 20.
  game.tap({130, 118});
  EXPECT_EQ(reports.back(), 20);
  EXPECT_EQ(game.find("knob").box.centre(), (Vec2{130, 120}));
}

TEST_F(ControlsTest, SliderKeepsItsDragWhereverTheFingerGoes) {
  addSlider();
  game.down(knob);
  for (const Vec2 to : {Vec2{900, 20}, Vec2{800, 0}, Vec2{-50, -50}}) game.move(to);
  game.up({-50, -50});
  // The first two moves both end at 100, so the second of them reports nothing.
  EXPECT_THAT(reports, ElementsAre(100, 0));
  EXPECT_EQ(page->y(), 0);
}

TEST_F(ControlsTest, SliderObeysOneFingerAndOnlyWhileItShows) {
  Slider& slider = addSlider();
  game.scope().input.enableMultitouch();
  game.down(knob, 0);
  // A second finger here would set 200 - 110 = 90 if the slider listened to it.
  game.down({200, 118}, 1);
  game.up({200, 118}, 1);
  game.move(knob + Vec2{5, 0}, 0);
  slider.hide();
  game.move(knob + Vec2{9, 0}, 0);
  EXPECT_THAT(reports, ElementsAre(55));
}

TEST_F(ControlsTest, SwitchReportsAndShowsItsNewState) {
  page->add<Switch>({.topLeft = corner, .on = true}, game.scope().tweens, note);
  game.press("ON");
  // Leaves time for the switch to slide over, as the labels are checked in the state of rest.
  game.wait(300ms);
  EXPECT_FALSE(game.sees("ON"));
  game.press("OFF");
  game.wait(300ms);
  EXPECT_TRUE(game.sees("ON"));
  EXPECT_FALSE(game.sees("OFF"));
  EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST_F(ControlsTest, CheckboxIsPressedByATapAnywhereOnItButNotByADragOrACancelledTouch) {
  page->add<Checkbox>({.topLeft = corner}, note);
  game.down({120, 120});
  game.cancel({120, 120});
  game.drag({138, 120}, {143, 120}, 1);
  // This drag begins and ends on the box but takes the page up by 20 pixels, so it belongs to the
  // page. What stood at y 120 is now at y 100, where the taps below go.
  game.drag({120, 135}, {120, 115}, 4);
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(page->y(), -20);
  game.tap({120, 100});
  game.tap({120, 100});
  EXPECT_THAT(reports, ElementsAre(true, false));

  // The corners of the light rim, the outermost of what it draws.
  const std::vector<Sight> sights = harness::sightsOf(game.engine().display());
  const auto rim = std::ranges::find(sights, Paint(ControlLook::rim), &Sight::fill);
  ASSERT_NE(rim, sights.end());
  for (const Vec2 at : {Vec2{rim->box.left, rim->box.top}, Vec2{rim->box.right(), rim->box.bottom()}})
    game.tap(at);
  EXPECT_THAT(reports, ElementsAre(true, false, true, false));
}

TEST_F(ControlsTest, SegmentedControlReportsAndLightsThePressedSegment) {
  page->add<SegmentedControl>(
      {.topLeft = corner, .segmentWidth = 60, .labels = {"a", "b", "c"}, .selected = 1}, note);
  const Paint lit = game.find("b").fill;
  // The segments begin at 100, 160 and 220. The first tap reports 1 although that segment is
  // already selected, and x 280, the very end of the control, still belongs to the last.
  for (const float x : {161.0f, 100.0f, 280.0f}) game.tap({x, 115});
  EXPECT_THAT(reports, ElementsAre(1, 0, 2));
  EXPECT_EQ(game.find("c").fill, lit);
  EXPECT_NE(game.find("b").fill, lit);
}

TEST_F(ControlsTest, ProgressBarShowsItsWholeLengthAndFillsItFromTheLeftWithoutOverflowing) {
  auto& bar = page->add<ProgressBar>({.topLeft = corner, .width = 100}, game.scope().tweens);
  const std::vector<Sight> empty = harness::sightsOf(game.engine().display());
  const auto groove = std::ranges::find(empty, Paint(ControlLook::well), &Sight::fill);
  ASSERT_NE(groove, empty.end()) << "an empty bar still shows where it will fill";
  EXPECT_NEAR(groove->box.left, 100, 2);
  EXPECT_NEAR(groove->box.right(), 200, 2);
  // A progress of 7 is far above the full 1 and must stop at the right end, 100 + 100.
  for (const auto& [progress, end] : {std::pair{0.5f, 150.0f}, {7.0f, 200.0f}}) {
    bar.setProgress(progress);
    game.wait(500ms);
    // The level is drawn after the rest of the bar, so it is the last thing on the display.
    const Box level = harness::sightsOf(game.engine().display()).back().box;
    EXPECT_NEAR(level.left, 100, 2);
    EXPECT_NEAR(level.right(), end, 2);
  }
}

}  // namespace
}  // namespace test
