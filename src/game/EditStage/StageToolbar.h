// The right part of the side panel: the tools for the whole stage, and the lock that puts them away.
#pragma once

#include "engine/widgets/PushButton.h"
#include "game/edit_objects/EditorStage.h"
#include "game/mechanics/Camera.h"

namespace game {

class StageToolbar {
 public:
  StageToolbar(Workbench& bench, EditorStage& stage, Camera& camera, Node& slotTitle, Group& sidePanel);
  StageToolbar(const StageToolbar&) = delete;
  StageToolbar& operator=(const StageToolbar&) = delete;

  // Brings the buttons and the title in line with `LockFlag`.
  void showLock();
  // Where its buttons stand in the side panel, shown or not.
  Box area() const;

 private:
  void addTool(std::string_view id, std::string_view file, float x, float side, Action action);
  void setLocked(bool locked);

  Workbench& bench_;
  Node& slotTitle_;
  Group& unlockedButtons_;
  PushButton& LockOffBtn_;
  bool showsLocked_ = false;  // the buttons and the title are built for an unlocked stage
};

}  // namespace game
