#include "game/edit_objects/EditableObject.h"

namespace game {

EditableObject::EditableObject(Workbench& bench, Node& object, SelectedBy selectedBy)
    : bench_(bench),
      selectedBy_(selectedBy),
      panel_(bench.panels.add()),
      toolbarRow_(panel_.addGroup()),
      drag_(bench, object) {
  object.onTouch([this](const Touch& touch) { return touched(touch); });
}

Reply EditableObject::touched(const Touch& touch) {
  if (bench_.LockFlag) {
    bench_.panels.hideEditPanels();
    // A second finger may have locked the stage in mid-drag, and that drag must still end.
    return drag_.follows(touch) ? drag_.follow(touch) : Reply::pass;
  }
  if (touch.began() || selectedBy_ == SelectedBy::anyTouch) bench_.panels.showOnly(panel_);
  if (touch.began()) {
    toolbarRow_.removeChildren();
    buildToolbar({bench_.scope.sounds, toolbarRow_});
  }
  return drag_.follow(touch);
}

}  // namespace game
