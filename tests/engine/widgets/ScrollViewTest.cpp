/*
 * Drags and taps a scroll view to check how far it moves, what swipes it reports and who gets a
 * touch. Content begins at the corner of the frame, so a point in it appears at (10, 20) plus its
 * own place plus the scroll position. A touch that becomes a drag belongs to the view; one that
 * does not is passed on to what lies under the finger.
 */
#include "engine/widgets/PushButton.h"
#include "engine/widgets/ScrollView.h"
#include "support/TestGame.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A frame from y 20 to 120, and content that hangs out of it, with a button at its foot.
class ScrollViewTest : public testing::Test {
 protected:
  ScrollViewTest() {
    SceneManager& scenes = game.engine().scenes();
    scenes.add("empty", [](Scope&) { return std::make_unique<Scene>(); });
    scenes.change("empty");
    game.frames(1);
    view = &addView({.frame = {10, 20, 300, 100}, .scrollsDown = true});
  }
  // The content hangs out of the frame by 100 across and, with the button at its foot, 150 down.
  ScrollView& addView(const ScrollView::Def& def) {
    auto& added = game.scope().view.add<ScrollView>(def);
    added.content().add<Rect>({.box = {0, 0, 400, 200}});
    // The button reaches down to 220 + 30 = 250 in the content, and 250 - 100 leaves 150 to
    // scroll.
    added.content().add<PushButton>({.file = "sg.png", .size = {80, 60}, .at = {90, 220}},
                                    [this] { ++presses; });
    added.onSwipe([this](Swipe swipe) { swipes.push_back(swipe); });
    return added;
  }

  // The button's centre on the screen before any scrolling: (90, 220) plus the frame's corner at
  // (10, 20). It lies well below the frame, which ends at y 120.
  static constexpr Vec2 button{100, 240};
  TestGame game;
  ScrollView* view = nullptr;
  int presses = 0;
  std::vector<Swipe> swipes;
};

TEST_F(ScrollViewTest, FollowsTheFingerNoFartherThanItsContentReaches) {
  game.drag({100, 100}, {60, 60}, 4);
  // This view scrolls only down, so the 40 pixels across are dropped.
  EXPECT_EQ(view->content().position(), (Vec2{0, -40}));
  game.drag({100, 100}, {100, -900}, 4);
  // At the limit of 150 the foot of the content meets the foot of the frame: 20 + 250 - 150 = 120.
  EXPECT_EQ(game.find("sg.png").box.bottom(), 120);
  game.drag({100, 30}, {100, 900}, 4);
  EXPECT_EQ(view->content().position(), Vec2{});

  // The old view is gone after this, so the pointer has to be set anew before it is used.
  view->remove();
  view = &addView({.frame = {10, 20, 300, 100}, .scrollsAcross = true});
  game.drag({100, 100}, {60, 60}, 4);
  EXPECT_EQ(view->content().position(), (Vec2{-40, 0}));
  game.drag({300, 100}, {-900, 100}, 4);
  EXPECT_EQ(view->content().position(), (Vec2{-100, 0}));
  game.drag({20, 100}, {900, 100}, 4);
  EXPECT_EQ(view->content().position(), Vec2{});
}

TEST_F(ScrollViewTest, ReportsOneDirectionForEachDragOfThirtyPixels) {
  game.drag({100, 70}, {129, 70}, 5);
  EXPECT_THAT(swipes, IsEmpty());
  // The longer way decides the direction: 300 left and 20 down is a left swipe. It is reported
  // once, however far the drag goes, and also across a view that scrolls only down.
  for (const Vec2 to : {Vec2{130, 70}, Vec2{-200, 90}, Vec2{110, 300}, Vec2{90, 0}})
    game.drag({100, 70}, to, 10);
  EXPECT_THAT(swipes, ElementsAre(Swipe::right, Swipe::left, Swipe::down, Swipe::up));
}

TEST_F(ScrollViewTest, OutsideItsFrameOnlyItsControlsTakeTouches) {
  // The drag begins on content that hangs below the frame. It passes into the frame on its way,
  // but where a touch begins settles whose it is.
  game.drag({200, 200}, {200, 50}, 10);
  EXPECT_EQ(view->content().position(), Vec2{});
  EXPECT_THAT(swipes, IsEmpty());
  game.tap(button);
  EXPECT_EQ(presses, 1);
}

TEST_F(ScrollViewTest, ATouchInItsFrameThatNeverDragsStillTapsWhatLiesUnderIt) {
  int taps = 0;
  auto& mark = game.scope().view.add<Rect>({.box = {20, 30, 40, 40}, .fill = transparent});
  mark.toBack();  // behind the view, which lies over it
  // Returning true takes the tap. The mark is transparent, so a tap goes by its shape and not by
  // what can be seen.
  mark.onTap([&taps](const Tap&) { return ++taps > 0; });
  game.tap({40, 50});
  EXPECT_EQ(taps, 1);
  game.drag({40, 50}, {40, 20}, 5);
  EXPECT_EQ(view->content().y(), -30);
  EXPECT_EQ(taps, 1);
  // The content has moved up by 30, so the button now spans y 180 to 240 and this tap falls on its
  // lower edge, which still counts.
  game.tap(button);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(presses, 1);
}

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndPressesNothing) {
  // The 50 pixels are enough to scroll and to count as a swipe. The button has to give up its
  // press even though the touch began on it.
  game.drag(button, button - Vec2{0, 50}, 10);
  EXPECT_EQ(view->content().y(), -50);
  EXPECT_THAT(swipes, ElementsAre(Swipe::up));
  EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace test
