/*
 * Runs the catcher, whose body follows an outline that differs with his facing. A change of facing
 * therefore needs a new body, and both loading and flipping go through `apply` to get one. The
 * pushes and weights of the toolbar act on the current body instead, and the gravity scale is read
 * back from it when the layout is taken.
 */
#include "game/edit_objects/EditorCatcher.h"

#include "game/mechanics/BodyName.h"

namespace game {
namespace {

constexpr float rotateStep = 25;

// The icon is turned to agree with the force: 0 goes with a push to the right, 180 with one to the
// left and 270 with one upward, as y grows downward.
struct Push {
  float x = 0;
  float iconRotation = 0;
  Vec2 force{};
};
constexpr std::array pushes{
    Push{.x = 180, .iconRotation = 180, .force = {-200, 0}},
    Push{.x = 220, .iconRotation = 270, .force = {0, -500}},
    Push{.x = 260, .iconRotation = 0, .force = {200, 0}},
};

// A button that sets the gravity scale outright, so pressing it twice does no more than once.
struct Weight {
  float x = 0;
  float iconRotation = 0;
  float gravityScale = 1;
};
constexpr std::array weights{
    Weight{.x = 300, .iconRotation = 90, .gravityScale = -0.01f},  // he drifts slowly upward
    Weight{.x = 340, .iconRotation = 270, .gravityScale = 1},
};

}  // namespace

EditorCatcher::EditorCatcher(Workbench& bench, const CatcherLayout& layout)
    : EditorCatcher(bench, bench.worldGroup.add<Image>({.file = "captain.png", .size = {40, 40}}), layout) {}

EditorCatcher::EditorCatcher(Workbench& bench, Image& picture, const CatcherLayout& layout)
    : EditableObject(bench, picture, SelectedBy::press), picture_(picture) {
  picture_.myName = BodyName::catcher;
  apply(layout);
}

CatcherLayout EditorCatcher::layout() const {
  return {.figure = layoutOf(picture_), .gravityScale = picture_.body()->gravityScale()};
}

// Picture and outline take their facing from the same layout, which keeps them matched. The
// gravity scale belongs to the body, so it must be set after the body is added.
void EditorCatcher::apply(const CatcherLayout& layout) {
  pose(picture_, layout.figure);
  const auto& outline = outlines_.get(layout.figure.facing == Facing::mirrored ? "catcherR" : "catcherL");
  bench().scope.physics.addBody(picture_, outline, layout.figure.type).setGravityScale(layout.gravityScale);
}

void EditorCatcher::buildToolbar(ObjectToolbar toolbar) {
  for (const Push& push : pushes) {
    // The body is looked up at the press and not captured, since a flip or a load calls `addBody`
    // again after the toolbar is built.
    Group& icons = toolbar.add({.x = push.x}, [this, push] { picture_.body()->applyForce(push.force); });
    icons.setRotation(push.iconRotation);
    // The larger pale arrow goes behind the smaller black one and shows as its rim.
    icons.add<Image>({.file = "next.png", .size = {26, 26}, .tint = grey(230)});
    icons.add<Image>({.file = "next.png", .size = {23, 23}, .tint = black});
  }
  for (const Weight& weight : weights) {
    Group& icons = toolbar.add({.x = weight.x, .rotation = 90},
                               [this, weight] { picture_.body()->setGravityScale(weight.gravityScale); });
    icons.setRotation(weight.iconRotation);
    icons.add<Image>({.file = "back.png", .size = {26, 26}, .tint = grey(250)});
  }
  toolbar.addRotation(picture_, rotateStep);
  toolbar.addFlip(460, {.file = "catcher.png", .size = 12}, picture_, [this] { flip(); });
}

// A flip also stands him upright, frees him and ends a float.
void EditorCatcher::flip() {
  // Only the position and the reversed facing are carried over. Fields left out take their
  // defaults, such as a rotation of 0.
  apply({.figure = {.at = position(), .type = BodyType::dynamic, .facing = flipped(facingOf(picture_))}});
}

}  // namespace game
