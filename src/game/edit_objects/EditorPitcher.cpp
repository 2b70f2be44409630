/*
 * Places the pitcher, his touch circle, his orb and his mound, and lets the player move them
 * together. In move mode a drag carries the orb alone, and the rest catch up when the finger
 * lifts. Outside that mode the orb's touches are passed on, so that it can serve for aiming.
 */
#include "game/edit_objects/EditorPitcher.h"

namespace game {
namespace {

constexpr auto frames = std::to_array<std::string_view>({"Pitcher1.png", "Pitcher2.png", "Pitcher3.png"});

constexpr Pitcher::Look look{
    .frames = frames,
    .size = {1500.0f / 29, 1625.0f / 29},
    .circleRadius = 100,
    .maxPower = 200,
    .orbScalePerPower = 0.01f,
    .arrowScalePerPower = 0.005f,
};

constexpr Vec2 moundSize{35, 5};
constexpr Vec2 moundOffset{0, 25};
constexpr float handleScale = 3;
constexpr Color handleTint{125, 120, 0, 110};

}  // namespace

// The member order matters: the mound is added first and so lies behind the pitcher, and the drag
// needs an orb that already exists.
EditorPitcher::EditorPitcher(Workbench& bench, const PitcherLayout& layout)
    : bench_(bench),
      mound_(bench.worldGroup.add<Rect>({.box = Box::around({}, moundSize)})),
      pitcher_(bench.worldGroup, look),
      drag_(bench, pitcher_.shotOrb) {
  pitcher_.shotOrb.toFront();  // as a handle, it must be asked before the circle
  pitcher_.aimArrow.toFront();
  pitcher_.shotOrb.onTouch([this](const Touch& touch) { return pitcherDrag(touch); });
  apply(layout);
}

PitcherLayout EditorPitcher::layout() const {
  return {.at = pitcher_.figure.position(),
          .facing = facingOf(pitcher_.figure),
          .touchCircle = pitcher_.touchCircle.position(),
          .shotOrb = pitcher_.shotOrb.position(),
          .mound = mound_.position()};
}

// The pitcher moves first, so that the stored places of circle and orb are set last and hold.
void EditorPitcher::apply(const PitcherLayout& layout) {
  pitcher_.moveTo(layout.at);
  face(pitcher_.figure, layout.facing);
  pitcher_.touchCircle.setPosition(layout.touchCircle);
  pitcher_.shotOrb.setPosition(layout.shotOrb);
  mound_.setPosition(layout.mound);
}

// Entering the mode puts the orb on the figure, enlarged and opaque, whatever state aiming left it
// in. Leaving it only hides the orb and restores its tint.
void EditorPitcher::toggleMoveMode() {
  pitcherMoveMode_ = !pitcherMoveMode_;
  Image& orb = pitcher_.shotOrb;
  orb.setVisible(pitcherMoveMode_);
  orb.setFill(pitcherMoveMode_ ? handleTint : look.orbTint);
  if (!pitcherMoveMode_) return;
  orb.setPosition(pitcher_.figure.position());
  orb.setScale(handleScale);
  orb.setAlpha(1);
}

Reply EditorPitcher::pitcherDrag(const Touch& touch) {
  // A drag that is under way when the mode is switched off is still followed to its end.
  if (!pitcherMoveMode_ && !drag_.follows(touch)) return Reply::pass;
  if (touch.began()) bench_.panels.hideEditPanels();
  // Handled before the drag is told of the touch, while it still follows this finger. The figure
  // must move first, because the hand and the mound are placed from it: a figure at (100, 200) has
  // its mound at (100, 225).
  if (touch.isOver() && drag_.follows(touch)) {
    pitcher_.moveTo(pitcher_.shotOrb.position());
    pitcher_.touchCircle.setPosition(pitcher_.hand());
    mound_.setPosition(pitcher_.figure.position() + moundOffset);
  }
  return drag_.follow(touch);
}

}  // namespace game
