/*
 * Checks how nodes are placed, removed and touched, in a sandbox game that moves on only when a
 * test steps it.
 */
#include "support/Sandbox.h"

namespace test {
namespace {

TEST(Node, IsPlacedByItsReferencePointThroughTheGroupsAbove) {
  Sandbox game;
  Group& camera = game.view().addGroup();
  camera.setPosition({100, 50});
  camera.setScale(0.5f);
  Rect& rect = camera.add<Rect>({.box = {0, 0, 40, 20}});
  EXPECT_EQ(rect.boundsInView(), (Box{100, 50, 20, 10}));

  // Hung from its bottom left corner at x scale -2, the rect covers x from -80 to 0 and y from -20
  // to 0 in the group. Halved and moved by (100, 50), that is 60 to 100 and 40 to 50.
  rect.setAnchor(Anchor::bottomLeft);
  rect.setPosition({0, 0});
  rect.setXScale(-2);
  EXPECT_EQ(rect.boundsInView(), (Box{60, 40, 40, 10}));
}

TEST(Node, RemovingAGroupEndsItsChildrenWithTheirBodiesTweensAndListeners) {
  Sandbox game;
  Scope& scope = game.scope();
  Group& group = game.view().addGroup();
  const Ref<Rect> child = group.add<Rect>({.box = {0, 0, 10, 10}});
  int calls = 0;
  scope.physics.addBody(*child);
  // Due at once, so a tween that outlived the group would be counted within the two frames below.
  scope.tweens.to(*child, {.x = 50}, 0ms, Ease::linear, [&] { ++calls; });
  scope.onFrame(*child, [&] { ++calls; });

  group.remove();
  group.remove();
  game.frames(2);

  EXPECT_FALSE(child);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(scope.physics.bodies().empty());
  safeRemove(child);
  safeRemove(Ref<Node>());
}

TEST(Node, MayRemoveItselfAndWhatLiesBehindFromItsOwnListener) {
  Sandbox game;
  Rect& behind = game.rect({0, 0, 100, 100});
  Rect& front = game.rect({0, 0, 100, 100});
  behind.onTouch([](const Touch&) {
    ADD_FAILURE() << "a removed node heard a touch";
    return Reply::take;
  });
  // The listener replaces itself and removes its node while it runs. The string is too long to be
  // stored inline, so its captures hold heap memory that must last until the return. The reply
  // passes the touch on, yet the removed rect behind must not hear it.
  front.onTouch([&, word = std::string(100, 'x')](const Touch&) {
    front.onTouch({});
    game.view().removeChildren();
    return word.empty() ? Reply::take : Reply::pass;  // its captures are still there
  });
  game.tap({50, 50});
  EXPECT_TRUE(game.view().children().empty());
}

}  // namespace
}  // namespace test
