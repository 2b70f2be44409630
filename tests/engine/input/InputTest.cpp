/*
 * Checks who hears a touch, in what order, and when touches make a tap. Named listeners write into
 * one shared list, which the tests compare with the names they expect. Reading the list empties
 * it, so each check sees only what came since the last one.
 */
#include "support/Sandbox.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public testing::Test {
 protected:
  void listen(Node& node, const std::string& name, Reply reply) {
    node.onTouch([this, name, reply](const Touch&) {
      heard_.push_back(name);
      return reply;
    });
  }
  std::vector<std::string> heard() { return std::exchange(heard_, {}); }
  // Who hears a finger go down at the point. The touch is then cancelled and whatever the
  // listeners heard of that is dropped, so that one call leaves nothing for the next.
  std::vector<std::string> heardAt(Vec2 point) {
    game.down(point);
    std::vector<std::string> names = heard();
    game.cancel(point);
    heard();
    return names;
  }

  Sandbox game;

 private:
  std::vector<std::string> heard_;
};

TEST_F(Touches, GoFromFrontToBackAndToAGroupAfterItsChildren) {
  listen(game.rect({0, 0, 100, 100}), "beneath", Reply::take);
  Group& world = game.view().addGroup();
  listen(world, "world", Reply::pass);
  listen(world.add<Rect>({.box = {0, 0, 50, 50}}), "back", Reply::pass);
  listen(world.add<Rect>({.box = {0, 0, 50, 50}}), "front", Reply::pass);
  world.add<Rect>({.box = {0, 0, 70, 70}});  // no listener, so it blocks nothing

  EXPECT_THAT(heardAt({10, 10}), ElementsAre("front", "back", "world", "beneath"));
  // Here the group is hit only through the child without a listener. At (90, 90) it has no child
  // under the finger, so it isn't asked.
  EXPECT_THAT(heardAt({60, 60}), ElementsAre("world", "beneath"));
  EXPECT_THAT(heardAt({90, 90}), ElementsAre("beneath"));
}

TEST_F(Touches, ReachATransparentFillButNothingHiddenFadedOrFlat) {
  Group& group = game.view().addGroup();
  auto& circle = group.add<Circle>({.at = {100, 100}, .radius = 50, .fill = transparent});
  listen(circle, "circle", Reply::take);
  // (130, 130) is about 42 px from the centre, within the radius of 50. (140, 140) is about 57 px
  // away: inside the bounding box but outside the circle.
  EXPECT_THAT(heardAt({130, 130}), ElementsAre("circle"));
  EXPECT_THAT(heardAt({140, 140}), IsEmpty());

  group.setAlpha(0);
  EXPECT_THAT(heardAt({100, 100}), IsEmpty());
  group.setAlpha(1);
  circle.hide();
  EXPECT_THAT(heardAt({100, 100}), IsEmpty());
  circle.show();
  circle.setYScale(0);
  EXPECT_THAT(heardAt({100, 100}), IsEmpty());
}

TEST_F(Touches, GoToTheFocusUntilItIsReleasedButToTheOverlayFirst) {
  Rect& holder = game.rect({0, 0, 10, 10});
  listen(holder, "holder", Reply::take);
  listen(game.rect({100, 100, 200, 200}), "other", Reply::take);
  listen(game.engine().application().view.add<Rect>({.box = {200, 200, 50, 50}}), "overlay", Reply::take);

  game.scope().input.setFocus(holder);
  // The point lies far outside the 10 px holder and on the other rect, so only the focus can
  // explain the answer.
  EXPECT_THAT(heardAt({150, 150}), ElementsAre("holder"));
  EXPECT_THAT(heardAt({220, 220}), ElementsAre("overlay"));
  game.scope().input.releaseFocus();
  EXPECT_THAT(heardAt({150, 150}), ElementsAre("other"));
}

TEST_F(Touches, OfASecondFingerCountOnlyWithMultitouch) {
  listen(game.rect({0, 0, 100, 100}), "rect", Reply::take);
  // The first finger lands on nothing, but while it is down it still makes the next one a second
  // finger.
  game.down({200, 200}, 0);
  game.down({50, 50}, 1);
  EXPECT_THAT(heard(), IsEmpty());
  game.scope().input.enableMultitouch();
  game.down({50, 50}, 2);
  EXPECT_THAT(heard(), ElementsAre("rect"));
}

TEST_F(Touches, ThatBeganInOneSceneNeverReachTheNext) {
  game.down({50, 50});
  game.engine().scenes().change(Sandbox::name);
  // The change takes effect in this frame, so the rect below belongs to the new scene while the
  // finger is still down from the old one.
  game.frames(1);
  listen(game.rect({0, 0, 100, 100}), "next", Reply::take);
  game.move({60, 60});
  game.up({60, 60});
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Touches, ThatWereNeverLiftedDoNotBlockTheNext) {
  listen(game.rect({0, 0, 100, 100}), "first", Reply::keep);
  listen(game.rect({200, 0, 100, 100}), "second", Reply::keep);
  game.down({50, 50});
  game.down({250, 50});
  // The first rect hears its own touch go down, and hears it once more when the next touch begins
  // without a lift between. Only then does the second rect hear anything.
  EXPECT_THAT(heard(), ElementsAre("first", "first", "second"));
}

TEST_F(Touches, CountUpAsTapsOnlyWhenCloseInTimeAndPlace) {
  std::vector<int> counts;
  game.rect({0, 0, 480, 320}).onTap([&](const Tap& tap) {
    counts.push_back(tap.count);
    return true;
  });
  // Taps `gap` frames after the last tap's lift, which let one pass already.
  const auto tapAfter = [this](long gap, Vec2 at) {
    // The gap must be at least 1, which adds no frames of its own.
    game.frames(gap - 1);
    game.tap(at);
  };
  const long window = framesIn(300ms);

  game.tap({50, 50});
  tapAfter(framesIn(200ms), {60, 60});  // at a player's pace
  tapAfter(1, {60, 60});
  tapAfter(window, {80, 60});      // at the end of the window, 20 px away
  tapAfter(window + 1, {80, 60});  // too late
  tapAfter(1, {101, 60});          // too far
  game.down({101, 60});
  game.move({110, 60});
  game.up({101, 60});  // a wobble of 9 px is still a tap
  game.down({101, 60});
  game.move({111, 60});
  game.up({101, 60});  // one of 10 px is a drag, though it came back
  tapAfter(1, {101, 60});
  // The first four taps form one series. The late one and the far one, 21 px off, each start again
  // at 1, and the wobble makes 2. The drag adds no entry and ends the series, so the last tap
  // counts 1.
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 1, 1, 2, 1));
}

TEST_F(Touches, ThatAreKeptMakeATapOnlyWhenTheKeeperAllowsIt) {
  int taps = 0;
  game.rect({0, 0, 480, 320}).onTap([&taps](const Tap&) {
    ++taps;
    return true;
  });
  listen(game.rect({0, 0, 100, 100}), "keeps", Reply::keep);
  listen(game.rect({200, 0, 100, 100}), "taps", Reply::keepAndTap);

  game.tap({50, 50});
  EXPECT_EQ(taps, 0);
  game.tap({250, 50});
  EXPECT_EQ(taps, 1);
  game.down({250, 50});
  game.move({250, 70});
  game.up({250, 50});
  EXPECT_EQ(taps, 1) << "a drag, though it came back";
  game.down({250, 50});
  game.move({400, 200});
  // Two calls from the tap, three from the drag and two from this last touch, whose move ends
  // outside the rect.
  EXPECT_THAT(heard(), Contains("taps").Times(7)) << "it still hears the rest, wherever it goes";
}

}  // namespace
}  // namespace test
