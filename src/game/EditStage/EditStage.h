// The stage editor. The player arranges one slot's stage and throws at it in the same visit: there is
// no separate play mode.
#pragma once

#include "game/EditStage/ClearOverlay.h"
#include "game/EditStage/EditorPausePanel.h"
#include "game/EditStage/StageFile.h"
#include "game/EditStage/StageToolbar.h"
#include "game/EditStage/TestThrow.h"
#include "game/mechanics/BackPackMenu.h"
#include "game/shell/Context.h"
#include "game/shell/PlayableScene.h"

namespace game {

class EditStage : public PlayableScene {
 public:
  EditStage(Scope& scope, const Context& context);

  PlayStatus status() const override;

 private:
  void stackLayers();
  void startStage(const Context& context);
  void load();

  EditSlot slot_;
  Settings settings_;
  PlayState state_;

  // The layers. `stackLayers` puts them in their order on screen.
  Group& backgroundGroup_;
  Camera camera_;  // the parallax layers and the world
  Group& panelGroup_;
  Workbench bench_;  // with the edit panels
  Group& hudGroup_;
  Group& sidePanel_;

  EditorStage stage_;
  StageFile file_;
  EditorHud hud_;
  EditorPausePanel pausePanel_;
  BackPackMenu picker_;
  StageToolbar toolbar_;
  ClearOverlay overlay_;
  TestThrow throw_;
};

}  // namespace game
