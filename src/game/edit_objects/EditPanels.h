// The groups, fixed to the screen, in which each editable thing keeps its toolbar and sliders. A
// hidden panel keeps what it holds.
#pragma once

#include "engine/display/Group.h"
#include "game/shell/config.h"

namespace game {

using EditPanel = Group;

class EditPanels {
 public:
  explicit EditPanels(Group& layer) : layer_(layer) {}

  EditPanel& add() { return layer_.addGroup(); }
  void hideEditPanels() {
    for (const auto& panel : layer_.children()) panel->hide();
  }
  void showOnly(EditPanel& panel) {
    hideEditPanels();
    panel.show();
  }

 private:
  Group& layer_;
};

}  // namespace game
