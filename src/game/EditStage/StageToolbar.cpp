/*
 * Builds four tool buttons and a pair of lock buttons, and keeps one of the pair on show at a
 * time. The tools share a group with the button that locks, so hiding that group puts them away
 * together, while the button that unlocks sits beside the group in the panel. A press on a lock
 * button writes `LockFlag` to the workbench and calls `showLock`, which then adjusts the buttons
 * and the title.
 */
#include "game/EditStage/StageToolbar.h"

namespace game {
namespace {

constexpr float rowY = 20;
constexpr Vec2 titleStep{140, 0};

// Each of the two shows the present state, not the one it leads to.
constexpr PushButton::Def lockButton(std::string_view file) {
  return {.id = "LockOnButton", .file = file, .size = {30, 30}, .pressedSize = {30, 35}, .at = {750, rowY}};
}

// A button inside the group is one level deeper than the panel, so `toPanel` lifts its box by the
// group's own transform.
Box boxOf(const Node& button, const Transform& toPanel = {}) {
  return (toPanel * button.toParent()).apply(Box::around({}, button.size()));
}

}  // namespace

StageToolbar::StageToolbar(Workbench& bench, EditorStage& stage, Camera& camera, Node& slotTitle,
                           Group& sidePanel)
    : bench_(bench),
      slotTitle_(slotTitle),
      unlockedButtons_(sidePanel.addGroup()),
      LockOffBtn_(sidePanel.add<PushButton>(lockButton("lockOn.png"), [this] { setLocked(false); })) {
  addTool("bgColorBtn", "colorBG.png", 610, 32, [this, &stage] {
    bench_.scope.sounds.play("resize.wav");
    stage.background().togglePanel();
  });
  addTool("pitcherMoveBtn", "pitcherMoveBtn.png", 645, 30, [this, &stage] {
    bench_.scope.sounds.play("resize.wav");
    stage.pitcher().toggleMoveMode();
  });
  addTool("zoomBtn", "zoom.png", 680, 30, [&camera] { camera.zoomStep(ZoomStep::in); });
  addTool("panBtn", "pan.png", 715, 30, [&camera] { camera.zoomStep(ZoomStep::out); });
  unlockedButtons_.add<PushButton>(lockButton("lockOff.png"), [this] { setLocked(true); });
  LockOffBtn_.hide();
}

void StageToolbar::showLock() {
  const bool locked = bench_.LockFlag;
  // The title moves by a relative step, so a repeated call in the same state would push it another
  // 140 aside.
  if (locked == showsLocked_) return;
  showsLocked_ = locked;
  LockOffBtn_.setVisible(locked);
  unlockedButtons_.setVisible(!locked);
  slotTitle_.moveBy(locked ? titleStep : -titleStep);
  if (locked) bench_.panels.hideEditPanels();
}

Box StageToolbar::area() const {
  Box area = boxOf(LockOffBtn_);
  for (const auto& button : unlockedButtons_.children())
    area = enclosure(area, boxOf(*button, unlockedButtons_.toParent()));
  return area;
}

void StageToolbar::addTool(std::string_view id, std::string_view file, float x, float side, Action action) {
  auto& button = unlockedButtons_.add<PushButton>(
      {.id = id, .file = file, .size = {side, side}, .pressedSize = {side, 25}, .at = {x, rowY}});
  button.onPress([this, action = std::move(action)] {
    // Set before the action runs, so an action that writes the flag too has the last word.
    bench_.state.panEnabled = true;
    action();
  });
}

void StageToolbar::setLocked(bool locked) {
  bench_.state.panEnabled = true;
  bench_.scope.sounds.play("resize.wav");
  bench_.LockFlag = locked;
  showLock();
}

}  // namespace game
