/*
 * Ties one rectangle of the world to its physics body and to the toolbar that edits it. Position,
 * size and rotation live in the rectangle and the type in its body, so a layout is read back from
 * them, while name and colour are kept here. Loading and resizing both go through `apply`, which
 * sets up the body anew.
 */
#include "game/edit_objects/EditableBlock.h"

#include "game/mechanics/BodyName.h"

namespace game {
namespace {

constexpr Material blockMaterial{.density = woodDensity, .bounce = 0, .friction = 0.5f};

// Unequal on purpose.
constexpr float growStep = 3;
// Two presses of grow are undone by one of shrink: 3 + 3 - 6 = 0.
constexpr float shrinkStep = 6;
constexpr float rotateStep = 2;

constexpr Vec2 slidersTopLeft{20, 210};

}  // namespace

// The rectangle is made first because the base class needs the node before any member here exists.
EditableBlock::EditableBlock(Workbench& bench, const BlockLayout& layout)
    : EditableBlock(bench, bench.worldGroup.add<Rect>({}), layout) {}

EditableBlock::EditableBlock(Workbench& bench, Rect& rect, const BlockLayout& layout)
    : EditableObject(bench, rect, SelectedBy::anyTouch), name_(layout.name), rect_(rect) {
  // The name is taken only here. `apply` ignores the one in its layout, so a block stays wood, or
  // not, whatever stage is loaded.
  if (name_.starts_with("wood")) rect_.myName = BodyName::wood;
  apply(layout);
}

BlockLayout EditableBlock::layout() const {
  return {.name = name_,
          .at = rect_.position(),
          .size = rect_.size(),
          .rotation = rect_.rotation(),
          .type = rect_.body()->type(),
          .color = color_};
}

void EditableBlock::apply(const BlockLayout& layout) {
  rect_.setPosition(layout.at);
  rect_.setSize(layout.size);
  rect_.setRotation(layout.rotation);
  color_ = layout.color;
  rect_.setFill(color_);
  // Comes last, once the rectangle has its final place, size and rotation.
  bench().scope.physics.addBody(rect_, {.type = layout.type, .material = blockMaterial});
}

// A quarter turn of the same two icons marks the buttons for height.
void EditableBlock::buildToolbar(ObjectToolbar toolbar) {
  toolbar.add({.x = 180, .file = "color.png"}, [this] { toggleSliders(); });
  toolbar.add({.x = 220, .file = "wpg.png"}, [this] { resizeBy({growStep, 0}); });
  toolbar.add({.x = 260, .file = "wmg.png"}, [this] { resizeBy({-shrinkStep, 0}); });
  toolbar.add({.x = 300, .file = "wpg.png", .rotation = 90}, [this] { resizeBy({0, growStep}); });
  toolbar.add({.x = 340, .file = "wmg.png", .rotation = 90}, [this] { resizeBy({0, -shrinkStep}); });
  toolbar.addRotation(rect_, rotateStep);
  toolbar.addBodyType(rect_);
}

void EditableBlock::toggleSliders() {
  bench().sliders.toggle(ColorSliders::Owner::block, panel(), [this](Group& set) {
    ColorSliders::addThree(set, slidersTopLeft, [this](ColorSliders::Channel channel, float level) {
      color_.*channel = level;
      rect_.setFill(color_);
    });
  });
}

void EditableBlock::resizeBy(Vec2 change) {
  BlockLayout resized = layout();
  resized.size = resized.size + change;
  // A refused change leaves everything as it was, the body type included, so a block too small to
  // shrink is not pinned by the attempt.
  if (resized.size.x < smallestBlockSide || resized.size.y < smallestBlockSide) return;
  resized.type = BodyType::fixed;  // on purpose: it holds still while it is being shaped
  apply(resized);
}

}  // namespace game
